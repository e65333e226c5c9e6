/*
 * Does unsigned arithmetic on a high and a low 64-bit word, with sums, differences and products
 * wrapping modulo 2^128. The operators build new values, and the compound forms go through the
 * plain ones. Subtraction, shifts and comparison together carry the long division.
 */
#pragma once

#include <cstdint>

namespace brine {

// An unsigned 128-bit integer from two 64-bit halves, for compilers that have no built-in one
// (32-bit targets). Only what exact decimal reading needs: shifts, masks, sums, products and
// one division done at compile time.
class Uint128 {
  public:
    constexpr Uint128() = default;
    constexpr Uint128(std::uint64_t low) : low_(low) {}  // NOLINT: as the built-in type converts
    constexpr Uint128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    // Explicit because it drops the high half.
    constexpr explicit operator std::uint64_t() const { return low_; }
    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }

    friend constexpr bool operator==(Uint128 a, Uint128 b) = default;
    friend constexpr bool operator<(Uint128 a, Uint128 b) {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(Uint128 a, Uint128 b) { return b < a; }

    constexpr Uint128 operator~() const { return {~high_, ~low_}; }
    friend constexpr Uint128 operator|(Uint128 a, Uint128 b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    friend constexpr Uint128 operator&(Uint128 a, Uint128 b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    friend constexpr Uint128 operator<<(Uint128 a, int n) {
        // A shift by 0 must leave early: the general case below would shift the low word by 64,
        // which is undefined for a 64-bit type. For the same reason n must stay within 0 to 127.
        if (n == 0) {
            return a;
        }
        if (n >= 64) {
            return {a.low_ << (n - 64), 0};
        }
        return {(a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n};
    }
    friend constexpr Uint128 operator>>(Uint128 a, int n) {
        if (n == 0) {
            return a;
        }
        if (n >= 64) {
            return {0, a.high_ >> (n - 64)};
        }
        return {a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n))};
    }
    friend constexpr Uint128 operator+(Uint128 a, Uint128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        // A wrapped low sum is smaller than either operand, which reveals the carry: 2^64 - 1 plus
        // 1 leaves 0 in the low word and adds 1 to the high one.
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr Uint128 operator-(Uint128 a, Uint128 b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    friend constexpr Uint128 operator*(Uint128 a, Uint128 b) {
        Uint128 product = Product(a.low_, b.low_);
        // Only the cross products reach the high word. The product of the two high halves weighs
        // 2^128 and falls away.
        product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return product;
    }
    // Bit by bit: used only for constants.
    friend constexpr Uint128 operator/(Uint128 a, Uint128 b) {
        Uint128 quotient;
        Uint128 rest;
        // Long division in base 2: each turn brings down the next bit of a, and where b fits into
        // the rest it is taken off and that quotient bit is set. For 7 / 2 the last three turns
        // set bits 1 and 0, giving 3. A zero divisor does not stop it; every bit is then set.
        for (int bit = 127; bit >= 0; --bit) {
            rest = (rest << 1) | ((a >> bit) & Uint128{1});
            if (!(rest < b)) {
                rest = rest - b;
                quotient = quotient | (Uint128{1} << bit);
            }
        }
        return quotient;
    }
    constexpr Uint128& operator<<=(int n) { return *this = *this << n; }
    constexpr Uint128& operator+=(Uint128 b) { return *this = *this + b; }

  private:
    // The full 128-bit product by 32-bit halves. Each middle sum stays below 2^64, since (2^32 -
    // 1)^2 + (2^32 - 1) is less than that, so no carry is lost. With a and b both 2^32, only a1 *
    // b1 = 1 remains and lands in the high word: 2^64.
    static constexpr Uint128 Product(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
        const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
        const std::uint64_t low = a0 * b0;
        const std::uint64_t middle1 = a1 * b0 + (low >> 32);
        const std::uint64_t middle2 = a0 * b1 + (middle1 & 0xFFFFFFFF);
        return {a1 * b1 + (middle1 >> 32) + (middle2 >> 32), (middle2 << 32) | (low & 0xFFFFFFFF)};
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

}  // namespace brine
