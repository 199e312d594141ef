#pragma once

/// What has changed. Every notice has exactly one flag set.
struct Hint {
    bool language = false;
    bool skin = false;
    bool font = false;
    /// The active panel, or a keypad's layout.
    bool panel = false;
    bool sort_order = false;
    bool contacts = false;
    /// The person asked for the typed text to be emptied.
    bool erase_text = false;
};
