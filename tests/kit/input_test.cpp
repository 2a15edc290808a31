// Input: DirectInput codes of every key the game reads (from SDL scancodes and
// from script names), scripted input, the mouse and touches through the
// stretch, the window messages the program's hook receives and the touches
// its touch receiver takes.
#include <vector>

#include "kit_test_support.h"
#include "kit/stage_fit.h"

namespace {

using kit_test::KitTest;

// One window message as the hook received it: the message code and its two parameters, kept so a
// test can check their order and values.
struct Message {
    unsigned message;
    uintptr_t wparam;
    intptr_t lparam;
};
// Filled by record_hook and cleared in SetUp, so each test sees only the messages of its own run.
std::vector<Message> messages;
// Filled by record_touch in the order the kit hands contacts to its touch receiver; some tests
// clear it mid-run to count only what a given frame delivers.
std::vector<kit::TouchContact> touches;

// Records every message and answers 0; the last parameter is not used.
intptr_t record_hook(void*, unsigned message, uintptr_t wparam, intptr_t lparam, int*) {
    messages.push_back({message, wparam, lparam});
    return 0;
}

void record_touch(const kit::TouchContact& contact) { touches.push_back(contact); }

// Each test gets empty records, and the hook and touch receiver are set before the test starts the
// kit.
class InputTest : public KitTest {
protected:
    // The hook is set before any start() call, so WM_CREATE sent inside DxLib_Init is already
    // recorded.
    void SetUp() override {
        KitTest::SetUp();
        messages.clear();
        touches.clear();
        SetHookWinProc(record_hook);
        kit::on_touch(record_touch);
    }
    // The touch receiver is cleared before KitTest::TearDown ends the kit, so a later test that
    // sets none gets no calls into record_touch.
    void TearDown() override {
        kit::on_touch(nullptr);
        KitTest::TearDown();
    }

    // GetHitKeyStateAll must answer 0; the codes come back in ascending order, so comparing with a
    // one-element vector checks that exactly that key and no other is down.
    static std::vector<int> keys_down() {
        char keys[256];
        EXPECT_EQ(GetHitKeyStateAll(keys), 0);
        std::vector<int> down;
        for (int i = 0; i < 256; ++i)
            if (keys[i]) down.push_back(i);
        return down;
    }
};

// ASSERT_EQ in a void helper returns only from push_key, not from the calling test.
void push_key(SDL_Scancode sc, bool down, Uint16 mod) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// A key the game reads: its script name, the SDL scancode that produces it and the DirectInput
// code it must give.
struct GameKey {
    const char* name;
    SDL_Scancode scancode;
    int dik;
};
// 38 keys. BACK is the name for SDL_SCANCODE_BACKSPACE; MULTIPLY, SUBTRACT, ADD, DECIMAL, DIVIDE
// and NUMPADENTER are keypad keys.
constexpr GameKey game_keys[] = {
    {"ESCAPE", SDL_SCANCODE_ESCAPE, DIK_ESCAPE},   {"1", SDL_SCANCODE_1, DIK_1},
    {"2", SDL_SCANCODE_2, DIK_2},                  {"3", SDL_SCANCODE_3, DIK_3},
    {"4", SDL_SCANCODE_4, DIK_4},                  {"5", SDL_SCANCODE_5, DIK_5},
    {"6", SDL_SCANCODE_6, DIK_6},                  {"7", SDL_SCANCODE_7, DIK_7},
    {"8", SDL_SCANCODE_8, DIK_8},                  {"9", SDL_SCANCODE_9, DIK_9},
    {"0", SDL_SCANCODE_0, DIK_0},                  {"MINUS", SDL_SCANCODE_MINUS, DIK_MINUS},
    {"BACK", SDL_SCANCODE_BACKSPACE, DIK_BACK},    {"TAB", SDL_SCANCODE_TAB, DIK_TAB},
    {"RETURN", SDL_SCANCODE_RETURN, DIK_RETURN},   {"PERIOD", SDL_SCANCODE_PERIOD, DIK_PERIOD},
    {"SLASH", SDL_SCANCODE_SLASH, DIK_SLASH},      {"MULTIPLY", SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY},
    {"SPACE", SDL_SCANCODE_SPACE, DIK_SPACE},      {"NUMPAD7", SDL_SCANCODE_KP_7, DIK_NUMPAD7},
    {"NUMPAD8", SDL_SCANCODE_KP_8, DIK_NUMPAD8},   {"NUMPAD9", SDL_SCANCODE_KP_9, DIK_NUMPAD9},
    {"SUBTRACT", SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT}, {"NUMPAD4", SDL_SCANCODE_KP_4, DIK_NUMPAD4},
    {"NUMPAD5", SDL_SCANCODE_KP_5, DIK_NUMPAD5},   {"NUMPAD6", SDL_SCANCODE_KP_6, DIK_NUMPAD6},
    {"ADD", SDL_SCANCODE_KP_PLUS, DIK_ADD},        {"NUMPAD1", SDL_SCANCODE_KP_1, DIK_NUMPAD1},
    {"NUMPAD2", SDL_SCANCODE_KP_2, DIK_NUMPAD2},   {"NUMPAD3", SDL_SCANCODE_KP_3, DIK_NUMPAD3},
    {"NUMPAD0", SDL_SCANCODE_KP_0, DIK_NUMPAD0},   {"DECIMAL", SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL},
    {"NUMPADENTER", SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER},
    {"DIVIDE", SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE}, {"LEFT", SDL_SCANCODE_LEFT, DIK_LEFT},
    {"RIGHT", SDL_SCANCODE_RIGHT, DIK_RIGHT},      {"UP", SDL_SCANCODE_UP, DIK_UP},
    {"DOWN", SDL_SCANCODE_DOWN, DIK_DOWN},
};

TEST_F(InputTest, EveryGameKeyGivesItsDirectInputCode) {
    start_drawing();
    // Keypad keys are keypad keys with NumLock on or off.
    int frame = 0;
    // Two passes, with no modifiers and with NumLock on; with NumLock on the keypad digits must
    // still give DIK_NUMPADn rather than digit or arrow codes.
    for (Uint16 mod : {Uint16(KMOD_NONE), Uint16(KMOD_NUM)}) {
        for (const GameKey& k : game_keys) {
            // The key only shows after ProcessMessage pumps the event and begin_frame starts a
            // frame; frame numbers keep rising across both passes, 0 to 151.
            push_key(k.scancode, true, mod);
            ProcessMessage();
            kit::begin_frame(frame++);
            // Exactly one code must be down, so a key that gives two codes, or the previous key
            // still held, fails here.
            EXPECT_EQ(keys_down(), std::vector<int>{k.dik}) << k.name << " mod " << mod;
            push_key(k.scancode, false, mod);
            ProcessMessage();
            kit::begin_frame(frame++);
            EXPECT_TRUE(keys_down().empty()) << k.name << " released";
        }
    }
}

// Each key gets its own two-line script, for example "0 down ESCAPE\n1 up ESCAPE"; the frame
// counter moves on by two per key so every script lies ahead of the frames already begun.
TEST_F(InputTest, EveryGameKeyHasItsNameInScripts) {
    start(not_drawing());
    int frame = 0;
    for (const GameKey& k : game_keys) {
        std::string f = std::to_string(frame);
        ASSERT_TRUE(kit::load_input_script(f + " down " + k.name + "\n" + std::to_string(frame + 1) +
                                           " up " + k.name))
            << k.name;
        kit::begin_frame(frame);
        EXPECT_EQ(keys_down(), std::vector<int>{k.dik}) << k.name;
        kit::begin_frame(frame + 1);
        EXPECT_TRUE(keys_down().empty()) << k.name;
        frame += 2;
    }
}

// Each case line follows the good line "0 down SPACE". Accepted: any letter case, extra spaces,
// comments, blank lines, a trailing carriage return, and touch ids 1 to 10. Rejected: a frame that
// is not a number or is negative, an unknown key, a missing or extra field, and touch id 0 or 11.
TEST_F(InputTest, ScriptLinesAreParsedOrRejectedWhole) {
    struct Case {
        const char* line;
        bool ok;
    } cases[] = {
        {"1 down RETURN", true},
        {"  3   up   numpad3   # lower case, spaces, a comment", true},
        {"# only a comment", true},
        {"", true},
        {"5 move 10 -4", true},
        {"7 press", true},
        {"8 release", true},
        {"9 touch down 2 100 200", true},
        {"9 touch move 10 101 200", true},
        {"9 touch up 2 101 201\r", true},
        {"4 down BACKSPACE", true},
        {"x down RETURN", false},
        {"-1 press", false},
        {"5 down NOTAKEY", false},
        {"5 down", false},
        {"5 down RETURN extra", false},
        {"5 move 1", false},
        {"5 move 1 y", false},
        {"5 press now", false},
        {"5 touch down 0 1 2", false},
        {"5 touch down 11 1 2", false},
        {"5 touch tap 1 1 2", false},
        {"5 touch down 1 1", false},
        {"5 jump", false},
        {"5", false},
    };
    start(not_drawing());
    for (const Case& c : cases) {
        // Events from the previous case's script must not remain.
        kit::script_reset();
        // A bad line rejects the whole script: the good line before it is not added.
        std::string script = std::string("0 down SPACE\n") + c.line + "\n";
        EXPECT_EQ(kit::load_input_script(script), c.ok) << c.line;
        // Clears the SPACE held from the previous case; no script has a line that releases it.
        kit::input_reset();
        kit::begin_frame(0);
        // Every case line is for frame 1 or later, so at frame 0 only SPACE can be down: one key
        // when the script was taken, none when it was refused.
        EXPECT_EQ(keys_down().size(), c.ok ? 1u : 0u) << c.line;
    }
}

TEST_F(InputTest, ScriptedEventsApplyWhenTheirFrameBegins) {
    start(not_drawing());
    ASSERT_TRUE(kit::load_input_script("2 down 1\n"
                                       "2 move 300 200\n"
                                       "3 press\n"
                                       "4 release\n"
                                       "4 up 1\n"
                                       "5 touch down 3 1000 700\n"
                                       "6 touch move 3 1010 705\n"
                                       "7 touch up 3 1020 710\n"));
    int x = 0;
    int y = 0;
    // Nothing is scripted for frame 1, so no key is down yet.
    kit::begin_frame(1);
    EXPECT_TRUE(keys_down().empty());
    // At frame 2 key 1 is down and the mouse is at 300,200, but the button press waits for frame
    // 3.
    kit::begin_frame(2);
    EXPECT_EQ(keys_down(), std::vector<int>{DIK_1});
    GetMousePoint(&x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(GetMouseInput() & MOUSE_INPUT_LEFT, 0);
    kit::begin_frame(3);
    EXPECT_EQ(GetMouseInput() & MOUSE_INPUT_LEFT, MOUSE_INPUT_LEFT);
    // At frame 4 the release and key 1 going up apply together, leaving no button and no key.
    kit::begin_frame(4);
    EXPECT_EQ(GetMouseInput(), 0);
    EXPECT_TRUE(keys_down().empty());

    // Without a window the client area is the logical screen at the
    // desktop's corner: the touches' screen pixels are logical pixels.
    touches.clear();
    // Frames 5, 6 and 7 each hand over one contact while begin_frame runs; 1000,700 lies outside
    // the 64 x 48 screen and is passed on unclamped.
    for (int f = 5; f <= 7; ++f) kit::begin_frame(f);
    ASSERT_EQ(touches.size(), 3u);
    const kit::TouchState want[] = {kit::TouchState::down, kit::TouchState::move, kit::TouchState::up};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(touches[i].state, want[i]);
        EXPECT_EQ(touches[i].id, 3) << "the contact id";
        EXPECT_EQ(touches[i].x, 1000 + 10 * i);
        EXPECT_EQ(touches[i].y, 700 + 5 * i);
    }
}

// A press and its release that both arrive between two frames, as a quick
// tap or a touchpad's tap-to-click does: from window events, or scripted in
// one frame.
struct Tap {
    // Its name labels the test and its failure messages.
    const char* name;
    const char* script;       // lines for frame 1, or null: window events instead
    std::vector<SDL_Event> events;
    // Reports whether the press is seen at the frame just begun.
    bool (*seen_down)();
};

// gtest prints a Tap parameter by its name rather than as raw bytes.
void PrintTo(const Tap& tap, std::ostream* os) { *os << tap.name; }

// Only the event type and scancode are set.
SDL_Event key_event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    return e;
}
// A left-button event at window pixel 10,10.
SDL_Event button_event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 10;
    return e;
}
// A finger event with id 77 at the middle of the window, given as fractions of its size.
SDL_Event finger_event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    return e;
}

// The return code of GetHitKeyStateAll is not checked here.
bool return_down() {
    char keys[256];
    GetHitKeyStateAll(keys);
    return keys[DIK_RETURN] != 0;
}
bool left_down() { return (GetMouseInput() & MOUSE_INPUT_LEFT) != 0; }
// As the game keeps it: down from the contact's down until its up.
bool touch_down() {
    bool down = false;
    for (const kit::TouchContact& t : touches) {
        if (t.state == kit::TouchState::down) down = true;
        if (t.state == kit::TouchState::up) down = false;
    }
    return down;
}

class TapTest : public InputTest, public ::testing::WithParamInterface<Tap> {};

// Press and release arrive before a single ProcessMessage, or are scripted for the same frame; the
// press must not be lost, and the release is held back one frame.
TEST_P(TapTest, IsSeenDownForOneFrameThenUp) {
    const Tap& tap = GetParam();
    start_drawing();
    if (tap.script) {
        ASSERT_TRUE(kit::load_input_script(tap.script));
    }
    kit::begin_frame(0);
    // Frame 0 comes before any event, so nothing is down.
    EXPECT_FALSE(tap.seen_down());
    for (SDL_Event e : tap.events) ASSERT_EQ(SDL_PushEvent(&e), 1);
    ProcessMessage();
    kit::begin_frame(1);
    EXPECT_TRUE(tap.seen_down()) << "the frame after the tap sees the press";
    // No new events come in; the held-back release must still appear at frame 2.
    ProcessMessage();
    kit::begin_frame(2);
    EXPECT_FALSE(tap.seen_down()) << "and the next one its release";
    ProcessMessage();
    kit::begin_frame(3);
    EXPECT_FALSE(tap.seen_down());
}

// Three window-event taps and three scripted ones; the last argument names each instance after its
// Tap, for example BetweenTwoFrames/TapTest.IsSeenDownForOneFrameThenUp/Key.
INSTANTIATE_TEST_SUITE_P(
    BetweenTwoFrames, TapTest,
    ::testing::Values(
        Tap{"Key", nullptr, {key_event(SDL_KEYDOWN), key_event(SDL_KEYUP)}, return_down},
        Tap{"Click", nullptr, {button_event(SDL_MOUSEBUTTONDOWN), button_event(SDL_MOUSEBUTTONUP)}, left_down},
        Tap{"Touch", nullptr, {finger_event(SDL_FINGERDOWN), finger_event(SDL_FINGERUP)}, touch_down},
        Tap{"ScriptedKey", "1 down RETURN\n1 up RETURN\n", {}, return_down},
        Tap{"ScriptedClick", "1 press\n1 release\n", {}, left_down},
        Tap{"ScriptedTouch", "1 touch down 4 10 10\n1 touch up 4 10 10\n", {}, touch_down}),
    [](const ::testing::TestParamInfo<Tap>& info) { return std::string(info.param.name); });

// Contact 4 taps at frame 1, its release held back, and touches down again at frame 2 with the
// same id.
TEST_F(InputTest, TappingAgainAfterAHeldTapStartsANewContact) {
    start(not_drawing());
    ASSERT_TRUE(kit::load_input_script("1 touch down 4 10 10\n1 touch up 4 10 10\n"
                                       "2 touch down 4 30 30\n"));
    kit::begin_frame(1);
    // Only what frame 2 delivers is counted.
    touches.clear();
    kit::begin_frame(2);
    ASSERT_EQ(touches.size(), 2u);
    // With the release delivered after the new press, a tracker like touch_down would see the new
    // contact end at once.
    EXPECT_EQ(touches[0].state, kit::TouchState::up) << "the held-back release comes first";
    EXPECT_EQ(touches[1].state, kit::TouchState::down);
    EXPECT_EQ(touches[1].x, 30);
}

// A 64 x 48 logical screen.
TEST_F(InputTest, WindowMessagesAndTheStretchedMouse) {
    start_drawing(64, 48);
    ASSERT_GE(messages.size(), 1u);
    // SetUp set the hook before DxLib_Init, so WM_CREATE can be the first message.
    EXPECT_EQ(messages[0].message, WM_CREATE) << "delivered inside DxLib_Init";

    messages.clear();
    // The window becomes twice the logical size in both directions, so window pixels map to
    // logical pixels by halving.
    ASSERT_EQ(SetWindowSize(128, 96), 0);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].message, WM_SIZE) << "a size change is reported at once";
    EXPECT_EQ(messages[0].wparam, SIZE_RESTORED);
    // Height in the high 16 bits and width in the low 16: 96 x 65536 + 128 = 6291584.
    EXPECT_EQ(messages[0].lparam, (96 << 16) | 128);

    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // Motion at window pixel 100,50 halves to logical 50,25.
    ProcessMessage();
    int x = 0;
    int y = 0;
    GetMousePoint(&x, &y);
    EXPECT_EQ(x, 50) << "window pixels through the stretch to logical pixels";
    EXPECT_EQ(y, 25);

    // A finger gets a small non-zero id and its place through the stretch,
    // handed over at once rather than as a window message.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // A large device id, which must come back as a contact id from 1 to 10.
    f.tfinger.fingerId = 123456;
    f.tfinger.x = 0.5f;
    // Half the 128-wide window is 64 and a quarter of the 96-high window is 24; halved, these give
    // logical 32,12.
    f.tfinger.y = 0.25f;
    messages.clear();
    ASSERT_EQ(SDL_PushEvent(&f), 1);
    ProcessMessage();
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].state, kit::TouchState::down);
    EXPECT_GE(touches[0].id, 1);
    EXPECT_LE(touches[0].id, 10);
    EXPECT_EQ(touches[0].x, 32);
    EXPECT_EQ(touches[0].y, 12);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // No quit is queued yet, so ProcessMessage answers 0.
    EXPECT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(ProcessMessage(), -1) << "non-zero once the window is closed";
    // The test would hang if WaitKey still waited for a key after the quit.
    EXPECT_EQ(WaitKey(), 0);
}

}  // namespace

namespace {

// A framed window dragged square keeps the stage's shape between bands, and
// a click lands where it is drawn.
TEST(StageFit, TheStageKeepsItsShapeInAnyWindow) {
    // Client width and height, logical width and height, and the stage rectangle expected inside
    // the client. For 700 x 700 with 960 x 540: the height is 540 x 700 / 960 = 393.75, giving
    // 394, and the top band is (700 - 394) / 2 = 153. For 1366 x 768 the fitted width would be
    // about 1365, one pixel short, and the whole client is used.
    const struct {
        int cw, ch, lw, lh;
        SDL_Rect want;
    } cases[] = {
        {700, 700, 960, 540, {0, 153, 700, 394}},     // square: bands above and below
        {1400, 500, 960, 540, {255, 0, 889, 500}},    // wide: bands left and right
        {1920, 1080, 960, 540, {0, 0, 1920, 1080}},   // the same shape: no band
        {1366, 768, 960, 540, {0, 0, 1366, 768}},     // off by rounding only: no band
        {0, 0, 960, 540, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A 0 x 0 client gives an empty rectangle at 0,0.
        const SDL_Rect r = kit::stage_rect(c.cw, c.ch, c.lw, c.lh);
        EXPECT_EQ(r.x, c.want.x) << c.cw << "x" << c.ch;
        EXPECT_EQ(r.y, c.want.y) << c.cw << "x" << c.ch;
        EXPECT_EQ(r.w, c.want.w) << c.cw << "x" << c.ch;
        EXPECT_EQ(r.h, c.want.h) << c.cw << "x" << c.ch;
    }
}

// A click, a finger and a scripted touch (in screen pixels) all land where
// the stage is drawn between the bands.
TEST_F(InputTest, PointsInABandedWindowMapThroughTheBands) {
    start_drawing(960, 540);
    // From the StageFit cases, the 960 x 540 stage fills 700 x 394 of this window from y 153,
    // about 1.37 logical pixels per window pixel.
    ASSERT_EQ(SetWindowSize(700, 700), 0);
    ASSERT_EQ(SetWindowPosition(100, 40), 0);
    int left = 0;
    int top = 0;
    // The position read back, not the one asked for, is the origin for the scripted touches'
    // screen pixels.
    GetWindowPosition(&left, &top);
    // A window pixel and the logical point it must map to. The middle, 350,350, gives 480,270; a
    // point 133 pixels above the stage on the top band gives y -183, outside the stage and not
    // clamped.
    const struct {
        int wx, wy, x, y;
    } points[] = {
        {0, 153, 0, 0},        // the stage's top-left corner
        {350, 350, 480, 270},  // its middle
        {699, 546, 958, 538},  // near its bottom-right corner
        {350, 20, 480, -183},  // on the top band: above the stage
    };
    int frame = 0;
    for (const auto& p : points) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = p.wx;
        e.motion.y = p.wy;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        ProcessMessage();
        int x = 0;
        int y = 0;
        GetMousePoint(&x, &y);
        EXPECT_EQ(x, p.x) << "click at " << p.wx << "," << p.wy;
        EXPECT_EQ(y, p.y) << "click at " << p.wx << "," << p.wy;

        // SDL places a finger as a fraction of the window; the middle of the pixel.
        SDL_Event f{};
        f.type = SDL_FINGERDOWN;
        f.tfinger.fingerId = 5;
        // The pixel's centre over the window size, 700 on both axes, so the fraction converts back
        // to the same window pixel.
        f.tfinger.x = (static_cast<float>(p.wx) + 0.5f) / 700.0f;
        f.tfinger.y = (static_cast<float>(p.wy) + 0.5f) / 700.0f;
        touches.clear();
        ASSERT_EQ(SDL_PushEvent(&f), 1);
        // The same event is pushed again as the release, so the contact does not stay down into
        // the next point; touches[0] is its press.
        f.type = SDL_FINGERUP;
        ASSERT_EQ(SDL_PushEvent(&f), 1);
        ProcessMessage();
        ASSERT_FALSE(touches.empty());
        EXPECT_EQ(touches[0].x, p.x) << "finger at " << p.wx << "," << p.wy;
        EXPECT_EQ(touches[0].y, p.y) << "finger at " << p.wx << "," << p.wy;
        // Two frames pass so the finger's press and release are behind before the touches are
        // cleared for the scripted tap.
        kit::begin_frame(frame++);
        kit::begin_frame(frame++);

        // " 1 X Y": contact id 1 at the window's screen position plus the window pixel.
        const std::string at = " 1 " + std::to_string(left + p.wx) + " " + std::to_string(top + p.wy) + "\n";
        // A press on the next frame to begin and its release on the one after.
        ASSERT_TRUE(kit::load_input_script(std::to_string(frame) + " touch down" + at +
                                           std::to_string(frame + 1) + " touch up" + at));
        touches.clear();
        kit::begin_frame(frame++);
        kit::begin_frame(frame++);
        // The scripted press and release must both map to the same logical point as the mouse and
        // the finger.
        ASSERT_EQ(touches.size(), 2u);
        for (const kit::TouchContact& t : touches) {
            EXPECT_EQ(t.x, p.x) << "scripted touch at " << p.wx << "," << p.wy;
            EXPECT_EQ(t.y, p.y) << "scripted touch at " << p.wx << "," << p.wy;
        }
    }
}

}  // namespace
