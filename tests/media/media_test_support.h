// Helpers of the media player's tests: a run folder with media written by the
// test (short silent WAV tracks, flat pictures, files that cannot be
// decoded), the game started headless with the player created from that
// folder, and trace queries about what the player loaded and drew.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_driver.h"

class MediaTest : public GameDriver {
protected:
    // A file no decoder takes.
    void write_junk(const std::string& path) const;

    // The kit headless (display_w x display_h), the player created (its
    // settings read from the run folder) and the start-up run.
    void start(int display_w = 1920, int display_h = 1080);
    // start(), then the player running from the next frame on.
    void start_playing();

    // The files the player asked the kit to load, in order, from frame `from` on.
    static std::vector<std::string> loaded_tracks(int from = -1);
    static std::vector<std::string> loaded_pictures(int from = -1);
};
