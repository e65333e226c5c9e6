// The player's places as folders a test chose; empty ones cannot be made.
#pragma once

#include "io/PlayerPlaces.h"

namespace brine::test {

// Four strings a test may set, each answering for one folder. They start empty, so a new object
// refuses all four requests, and filling one string makes just that request succeed. No folder is
// created or looked up on disk.
class FolderPlaces : public PlayerPlaces {
  public:
    std::string state;
    std::string data;
    std::string player;
    std::string config;

    std::optional<std::string> StateFolder(std::string& error) override {
        return Give(state, error);
    }
    std::optional<std::string> DataFolder(std::string& error) override { return Give(data, error); }
    std::optional<std::string> ConfigFolder(std::string& error) override {
        return Give(config, error);
    }
    std::optional<std::string> PlayerFolder(std::string& error) override {
        return Give(player, error);
    }
    std::string UnwritableFolderAdvice() const override { return "Write elsewhere."; }

  private:
    static std::optional<std::string> Give(const std::string& folder, std::string& error) {
        // The error text is written only on this path; on success the caller's string keeps
        // whatever it held.
        if (folder.empty()) {
            error = "no such place";
            return std::nullopt;
        }
        return folder;
    }
};

}  // namespace brine::test
