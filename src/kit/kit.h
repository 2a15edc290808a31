// The 2D kit the whole game is written against: window, frame, pictures,
// text, sound, movies, input, text files, time and chance. The names and
// calling shapes follow the classic Windows game kit the game was designed
// for; the implementation is our own, on SDL2 (see kit_internal.h).
//
// Conventions every call keeps:
// - Handles are ints; -1 is invalid. Drawing, playing or deleting -1 or an
//   unknown handle does nothing.
// - Coordinates are logical pixels of the current draw screen. Angles are
//   radians, clockwise positive.
// - Text crossing the kit is UTF-16 (char16_t), paths included.
// - Failures are values (-1, 0), never exceptions.
#pragma once

#include <cstdint>

#include "kit/text16.h"

using KitColor = unsigned int;

constexpr int TRUE = 1;
constexpr int FALSE = 0;

// ---- Window and life cycle ---------------------------------------------

// Window messages delivered to the program's hook (same thread, inside
// ProcessMessage, DxLib_Init and the window calls). Touches reach the game
// through kit::on_touch instead.
constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_SIZE = 0x0005;
// wParam of WM_SIZE.
constexpr uintptr_t SIZE_RESTORED = 0;
constexpr uintptr_t SIZE_MAXIMIZED = 2;

// The program's hook. Set *handled to nonzero to stop the kit's own handling
// (the game never does).
using WindowHookProc = intptr_t (*)(void* window, unsigned message, uintptr_t wParam,
                                    intptr_t lParam, int* handled);

int SetWindowIconID(int id);              // the icon picture system/icon.png
int SetMainWindowText(const char16_t* text);
int ChangeWindowMode(int windowed);
int SetHookWinProc(WindowHookProc proc);
int SetGraphMode(int width, int height, int color_bits, int refresh_rate);
int SetAlwaysRunFlag(int flag);
int DxLib_Init();                         // 0, or -1 on failure
int DxLib_End();                          // idempotent
int ProcessMessage();                     // 0, or -1 once the window is closed
int SetMouseDispFlag(int flag);
int SetWindowStyleMode(int mode);         // 4 borderless, 7 framed with maximise
int SetWindowSizeChangeEnableFlag(int enable, int stretch);
int SetWindowZOrder(int order);           // 0 normal, 3 top-most
int SetWindowSize(int width, int height);
int SetWindowPosition(int x, int y);     // after DxLib_Init, also shows the window
int GetWindowPosition(int* x, int* y);
void* GetMainWindowHandle();
// Client area of the main window in window pixels (left = top = 0).
int GetWindowClientSize(int* width, int* height);
// The renderer's largest texture; an unlimited renderer reports a large value.
int GetMaxTextureSize(int* width, int* height);

// ---- Frame and screens --------------------------------------------------

constexpr int DX_SCREEN_BACK = -2;
constexpr int DX_DRAWMODE_NEAREST = 0;
constexpr int DX_DRAWMODE_BILINEAR = 1;
constexpr int DX_BLENDMODE_NOBLEND = 0;
constexpr int DX_BLENDMODE_ALPHA = 1;
constexpr int DX_BLENDMODE_ADD = 2;
constexpr int DX_BLENDMODE_PMA_ALPHA = 17;

int ClearDrawScreen();                    // back: opaque black; canvas: transparent
int ScreenFlip();                         // presents; the back screen keeps its content
// The display's refresh rate in Hz (60 when headless or unknown); asks the
// window system and draws nothing.
int GetRefreshRate();
int SetDrawScreen(int screen);            // DX_SCREEN_BACK or a canvas
int MakeScreen(int width, int height, int use_alpha);  // -1 for 0 or over-limit sizes
int SetDrawMode(int mode);
int SetDrawBlendMode(int mode, int param);
int SetUsePremulAlphaConvertLoad(int flag);
int SetFontCacheUsePremulAlphaFlag(int flag);

// ---- Pictures -----------------------------------------------------------

int LoadGraph(const char16_t* path);
// The same for a picture file's bytes in memory (copied: the caller may
// free them at once).
int CreateGraphFromMem(const void* image, int size);
// Cuts a picture into x_count * y_count cells of w * h, row-major; on
// failure every one of the all_count handles is -1. Returns 0 or -1.
int LoadDivGraph(const char16_t* path, int all_count, int x_count, int y_count, int w, int h,
                 int* handles);
int DeleteGraph(int handle);              // also on a handle still loading
int GetGraphSize(int handle, int* w, int* h);  // -1 while still loading; never blocks
int DrawGraph(int x, int y, int handle, int trans);
int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans);  // [x1,x2) x [y1,y2)
int DrawRotaGraph2(int x, int y, int cx, int cy, double scale, double angle, int handle,
                   int trans, int turn = FALSE);
// The cell's point (cx, cy), measured in the unmirrored cell, lands on (x, y);
// the cell is scaled and rotated about it; turn mirrors the cell about its own
// centre without moving that centre; scale 0 draws nothing.
int DrawRotaGraph2F(float x, float y, float cx, float cy, double scale, double angle, int handle,
                    int trans, int turn = FALSE);
int DrawBox(int x1, int y1, int x2, int y2, KitColor color, int fill);
KitColor GetColor(int r, int g, int b);

// ---- Text ---------------------------------------------------------------

constexpr int DX_FONTTYPE_NORMAL = 0;
constexpr int DX_FONTTYPE_ANTIALIASING = 2;
constexpr int DX_CHARSET_DEFAULT = 0;
constexpr int DX_CHARSET_SHFTJIS = 1;
constexpr int DX_CHARSET_HANGEUL = 2;
constexpr int DX_CHARSET_BIG5 = 3;
constexpr int DX_CHARSET_GB2312 = 4;

// An empty (or null) face is the default face. Returns a font handle or -1.
int CreateFontToHandle(const char16_t* face, int size, int thickness, int font_type = -1,
                       int charset = -1, int edge_size = -1, int italic = FALSE,
                       int handle = -1);
int DeleteFontToHandle(int font);
int SetFontSpaceToHandle(int space, int font);
// Plain text, never a format.
int DrawStringToHandle(int x, int y, const char16_t* text, KitColor color, int font,
                       KitColor edge_color = 0);
// printf-style over UTF-16: %d, %s (a const char16_t* argument), %.1f, %%.
int DrawFormatStringToHandle_args(int x, int y, KitColor color, int font, const char16_t* format, ...);
int GetDrawFormatStringWidthToHandle_args(int font, const char16_t* format, ...);
template <class... Args>
int DrawFormatStringToHandle(int x, int y, KitColor color, int font, const char16_t* format, Args... args) {
    kit::check_printf_arguments<Args...>();
    return DrawFormatStringToHandle_args(x, y, color, font, format, args...);
}
template <class... Args>
int GetDrawFormatStringWidthToHandle(int font, const char16_t* format, Args... args) {
    kit::check_printf_arguments<Args...>();
    return GetDrawFormatStringWidthToHandle_args(font, format, args...);
}
// Width of the first `length` units of text (a negative length: all of it).
int GetDrawStringWidthToHandle(const char16_t* text, int length, int font);
// The height of one line of the font in pixels (-1 for no font).
int GetFontLineSpaceToHandle(int font);

// ---- Sound --------------------------------------------------------------

constexpr int DX_PLAYTYPE_NORMAL = 0;
constexpr int DX_PLAYTYPE_BACK = 1;
constexpr int DX_PLAYTYPE_LOOP = 3;
constexpr int DX_SOUNDDATATYPE_MEMNOPRESS = 0;
constexpr int DX_SOUNDDATATYPE_MEMPRESS = 2;
constexpr int DX_SOUNDDATATYPE_FILE = 3;

// WAV files (and, in the default data type, OGG, MP3 and FLAC) load into
// memory; compressed files in the MEMPRESS type and every file in the FILE
// type stream from the file as they play (MP3, WMA, OGG, M4A/AAC, FLAC, and
// the sound of video files).
int LoadSoundMem(const char16_t* path, int buffer_count = 3, int union_handle = -1);
// The same for a sound file's bytes in memory (copied), always into memory.
int LoadSoundMemByMemImage(const void* image, int size, int buffer_count = 3);
int SetCreateSoundDataType(int type);
int PlaySoundMem(int handle, int play_type, int top_position = TRUE);
int StopSoundMem(int handle);
int CheckSoundMem(int handle);            // 1 playing, 0 not, -1 invalid
int ChangeVolumeSoundMem(int volume, int handle);   // 0..255
int SetFrequencySoundMem(int hz, int handle);       // playback rate, by resampling
int DeleteSoundMem(int handle);
int GetSoundTotalTime(int handle);        // ms, or -1
int GetSoundCurrentTime(int handle);      // ms, or -1
int SetSoundCurrentTime(int ms, int handle);
int GetSoundCurrentPosition(int handle);  // samples, or -1
int SetSoundCurrentPosition(int samples, int handle);

// ---- Movies (played into a picture handle from LoadGraph) ---------------
// LoadGraph of a video file (mp4, avi, wmv, flv, ogv, mpg) gives a picture that
// shows the movie's current frame; its size is known once it has loaded.
// Headless, a playing movie moves on by one 60th of a second per ScreenFlip.
// Calls on a picture that is no movie, or still loading, do nothing and give
// -1 (its state is 0).

// Plays on from the current position; DX_PLAYTYPE_LOOP repeats, any other
// type plays once in the background.
int PlayMovieToGraph(int handle, int play_type = DX_PLAYTYPE_BACK, int sys_play = FALSE);
int PauseMovieToGraph(int handle, int sys_pause = FALSE);
int SeekMovieToGraph(int handle, int ms);
int TellMovieToGraph(int handle);         // ms, or -1
int GetMovieStateToGraph(int handle);     // 1 playing, 0 not, -1 invalid
int SetMovieVolumeToGraph(int volume, int handle);  // 0..10000: hundredths of a dB over -100 dB

// ---- Asynchronous loading -----------------------------------------------

int SetUseASyncLoadFlag(int flag);
int CheckHandleASyncLoad(int handle);     // 1 loading, 0 done, -1 failed

// ---- Input --------------------------------------------------------------

constexpr int MOUSE_INPUT_LEFT = 0x0001;
constexpr int MOUSE_INPUT_RIGHT = 0x0002;

int GetHitKeyStateAll(char* key_state_256);   // 0 on success
int GetMouseInput();
int GetMousePoint(int* x, int* y);           // logical pixels

// DirectInput key codes read by the game.
constexpr int DIK_ESCAPE = 0x01;
constexpr int DIK_1 = 0x02;
constexpr int DIK_2 = 0x03;
constexpr int DIK_3 = 0x04;
constexpr int DIK_4 = 0x05;
constexpr int DIK_5 = 0x06;
constexpr int DIK_6 = 0x07;
constexpr int DIK_7 = 0x08;
constexpr int DIK_8 = 0x09;
constexpr int DIK_9 = 0x0A;
constexpr int DIK_0 = 0x0B;
constexpr int DIK_MINUS = 0x0C;
constexpr int DIK_BACK = 0x0E;
constexpr int DIK_TAB = 0x0F;
constexpr int DIK_RETURN = 0x1C;
constexpr int DIK_PERIOD = 0x34;
constexpr int DIK_SLASH = 0x35;
constexpr int DIK_MULTIPLY = 0x37;
constexpr int DIK_SPACE = 0x39;
constexpr int DIK_NUMPAD7 = 0x47;
constexpr int DIK_NUMPAD8 = 0x48;
constexpr int DIK_NUMPAD9 = 0x49;
constexpr int DIK_SUBTRACT = 0x4A;
constexpr int DIK_NUMPAD4 = 0x4B;
constexpr int DIK_NUMPAD5 = 0x4C;
constexpr int DIK_NUMPAD6 = 0x4D;
constexpr int DIK_ADD = 0x4E;
constexpr int DIK_NUMPAD1 = 0x4F;
constexpr int DIK_NUMPAD2 = 0x50;
constexpr int DIK_NUMPAD3 = 0x51;
constexpr int DIK_NUMPAD0 = 0x52;
constexpr int DIK_DECIMAL = 0x53;
constexpr int DIK_NUMPADENTER = 0x9C;
constexpr int DIK_DIVIDE = 0xB5;
constexpr int DIK_LEFT = 0xCB;
constexpr int DIK_RIGHT = 0xCD;
constexpr int DIK_UP = 0xC8;
constexpr int DIK_DOWN = 0xD0;

// ---- Text files ---------------------------------------------------------

// Returns a file handle (> 0) or 0 when the file cannot be opened. A UTF-16 LE
// byte-order mark is detected and skipped; other files are 8-bit: UTF-8 (its
// byte-order mark dropped) or, when not valid UTF-8, the legacy code page CP932.
int FileRead_open(const char16_t* path, int async = FALSE);
// One line without CR or LF, at most n - 1 units; the rest of a longer line
// comes on the next call. Returns the count (0 for an empty line), -1 at the
// end or on error.
int FileRead_gets(char16_t* buffer, int n, int file);
int FileRead_eof(int file);
int FileRead_close(int file);

// ---- Time and chance ----------------------------------------------------

int GetNowCount();                        // monotonic ms (a virtual clock when headless)
int GetRand(int n);                       // 0..n inclusive; n <= 0 gives 0
int SRand(int seed);
int WaitTimer(int ms);
int WaitKey();                            // also returns when the window closes
