// The fields of a phone's request body, as the page sends them: `name=value` pairs joined by
// `&`, values percent-encoded (application/x-www-form-urlencoded). Read strictly: a body over
// kLongestBody, a field name of anything but lower-case letters, a repeated field, a broken
// escape or more than kMostFields fields is no form at all.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brine {

class RemoteForm {
  public:
    static constexpr std::size_t kLongestBody = 1024;
    static constexpr std::size_t kMostFields = 8;

    static std::optional<RemoteForm> Read(std::string_view body);
    // A field's value; empty when absent.
    std::string Field(std::string_view name) const;
    bool Has(std::string_view name) const { return fields_.contains(std::string(name)); }

  private:
    std::map<std::string, std::string> fields_;
};

}  // namespace brine
