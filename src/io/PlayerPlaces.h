// The player's own folders outside the working folder, where each system keeps them. A folder
// is made when it is asked for; none, with the reason, when that fails.
#pragma once

#include <optional>
#include <string>

namespace brine {

class PlayerPlaces {
  public:
    virtual ~PlayerPlaces() = default;

    // What is kept between runs for the player alone (the kept battles), private to the user:
    // $XDG_STATE_HOME/brinecount (~/.local/state/brinecount), %LOCALAPPDATA%\Brinecount.
    virtual std::optional<std::string> StateFolder(std::string& error) = 0;

    // The player's records (the battle history): $XDG_DATA_HOME/brinecount
    // (~/.local/share/brinecount), %APPDATA%\Brinecount.
    virtual std::optional<std::string> DataFolder(std::string& error) = 0;

    // The player's settings: $XDG_CONFIG_HOME/brinecount (~/.config/brinecount),
    // %APPDATA%\Brinecount.
    virtual std::optional<std::string> ConfigFolder(std::string& error) = 0;

    // The player's own working folder, for starts from the desktop's menu:
    // $XDG_DATA_HOME/brinecount, Documents\Brinecount.
    virtual std::optional<std::string> PlayerFolder(std::string& error) = 0;

    // What a player does when the folder a start works in takes no new file, in the words of
    // the system's way of installing.
    virtual std::string UnwritableFolderAdvice() const = 0;
};

// The places of the system the tool runs on.
class NativePlayerPlaces : public PlayerPlaces {
  public:
    std::optional<std::string> StateFolder(std::string& error) override;
    std::optional<std::string> DataFolder(std::string& error) override;
    std::optional<std::string> ConfigFolder(std::string& error) override;
    std::optional<std::string> PlayerFolder(std::string& error) override;
    std::string UnwritableFolderAdvice() const override;
};

}  // namespace brine
