// Where the temporary files of a save lie and how their names start, on every system: for
// "folder/name", the folder "folder/" and the start ".name."; for a name without a folder, the
// current folder "./". Each temporary file is the start and six letters or digits.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace brine {

template <typename Char>
struct TemporaryName {
    std::basic_string<Char> folder;
    std::basic_string<Char> start;

    std::basic_string<Char> Prefix() const { return folder + start; }
};

// `separators` are the characters that end a folder's name on this system.
template <typename Char>
TemporaryName<Char> TemporaryNameOf(const std::basic_string<Char>& target,
                                    std::basic_string_view<Char> separators) {
    const std::size_t slash = target.find_last_of(separators);
    const Char here[] = {Char('.'), Char('/'), Char(0)};
    TemporaryName<Char> name;
    name.folder = slash == std::basic_string<Char>::npos ? std::basic_string<Char>(here)
                                                         : target.substr(0, slash + 1);
    const std::basic_string<Char> file =
        slash == std::basic_string<Char>::npos ? target : target.substr(slash + 1);
    name.start = Char('.') + file + Char('.');
    return name;
}

// The six letters or digits that end a temporary file's name, new at each call.
template <typename Char>
std::basic_string<Char> RandomTemporarySuffix() {
    thread_local std::mt19937 random{std::random_device{}()};
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> pick(0, 61);
    std::basic_string<Char> suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += static_cast<Char>(kLetters[pick(random)]);
    }
    return suffix;
}

}  // namespace brine
