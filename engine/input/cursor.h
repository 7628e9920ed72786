#pragma once
// The system mouse cursor. Games that draw their own cursor hide it.
namespace eng {

class Cursor {
public:
    // Applies at once; headless there is no cursor and only the setting
    // is kept.
    static void SetVisible(bool visible);
    static bool visible();
};

}  // namespace eng
