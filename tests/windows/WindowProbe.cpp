// Reads windows the Windows way, for the Wine cases: Wine places a window's
// client area below a title bar that it does not draw on a bare X server, so
// the X window's geometry is not the client area's. This program asks Windows.
//
//   window_probe client TITLE   prints "x y width height": the client area of the
//                               visible top-level window TITLE, in screen pixels
//   window_probe area HANDLE    the same for the window HANDLE, as `windows` prints it
//   window_probe windows        prints one line per visible top-level window:
//                               its handle, its class and its title
//   window_probe close TITLE    asks the window TITLE to close (WM_CLOSE), as its
//                               close button does
//   window_probe texts TITLE    prints the text of each child window of TITLE, one
//                               a line (a message box's text and buttons)
//   window_probe style TITLE    prints the window style of TITLE, in hexadecimal
//   window_probe press TITLE BUTTON  clicks the button of TITLE whose text, without
//                               its & and (&X) access keys, is BUTTON
// Exit status 0, or 1 when no such window exists.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TopWindow {
    HWND handle;
    std::wstring className;
    std::wstring title;
};

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    if (IsWindowVisible(window) != FALSE) {
        wchar_t className[256] = {};
        GetClassNameW(window, className, 256);
        reinterpret_cast<std::vector<TopWindow>*>(windows)->push_back(
            {window, className, WindowText(window)});
    }
    return TRUE;
}

std::vector<TopWindow> VisibleTopWindows() {
    std::vector<TopWindow> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void PrintUtf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

HWND FindTopWindow(const std::wstring& title) {
    for (const TopWindow& window : VisibleTopWindows()) {
        if (window.title == title) {
            return window.handle;
        }
    }
    return nullptr;
}

int PrintClientArea(HWND window) {
    if (window == nullptr || IsWindow(window) == FALSE) {
        return 1;
    }
    RECT client{};
    POINT origin{0, 0};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
}

int AskToClose(const std::wstring& title) {
    const HWND window = FindTopWindow(title);
    return window != nullptr && PostMessageW(window, WM_CLOSE, 0, 0) != FALSE ? 0 : 1;
}

int PrintWindows() {
    for (const TopWindow& window : VisibleTopWindows()) {
        std::printf("%p\t", static_cast<void*>(window.handle));
        PrintUtf8(window.className + L"\t" + window.title + L"\n");
    }
    return 0;
}

BOOL CALLBACK PrintChildText(HWND child, LPARAM /*unused*/) {
    PrintUtf8(WindowText(child) + L"\n");
    return TRUE;
}

int PrintChildTexts(HWND window) {
    if (window == nullptr) {
        return 1;
    }
    EnumChildWindows(window, PrintChildText, 0);
    return 0;
}

// A button's text as it reads: "&Retry" and "重试(&R)" read "Retry" and "重试".
std::wstring ReadText(std::wstring text) {
    const std::size_t key = text.find(L"(&");
    if (key != std::wstring::npos) {
        text.erase(key);
    }
    std::erase(text, L'&');
    return text;
}

struct ButtonSearch {
    std::wstring text;
    HWND found = nullptr;
};

BOOL CALLBACK FindButton(HWND child, LPARAM search) {
    auto* wanted = reinterpret_cast<ButtonSearch*>(search);
    if (ReadText(WindowText(child)) == wanted->text) {
        wanted->found = child;
        return FALSE;
    }
    return TRUE;
}

int PressButton(HWND window, const std::wstring& text) {
    if (window == nullptr) {
        return 1;
    }
    ButtonSearch search{text};
    EnumChildWindows(window, FindButton, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr && PostMessageW(search.found, BM_CLICK, 0, 0) != FALSE ? 0 : 1;
}

int PrintStyle(HWND window) {
    if (window == nullptr) {
        return 1;
    }
    std::printf("%08lx\n", static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"client" && argc == 3) {
        return PrintClientArea(FindTopWindow(argv[2]));
    }
    if (command == L"area" && argc == 3) {
        return PrintClientArea(reinterpret_cast<HWND>(std::wcstoull(argv[2], nullptr, 16)));
    }
    if (command == L"close" && argc == 3) {
        return AskToClose(argv[2]);
    }
    if (command == L"texts" && argc == 3) {
        return PrintChildTexts(FindTopWindow(argv[2]));
    }
    if (command == L"style" && argc == 3) {
        return PrintStyle(FindTopWindow(argv[2]));
    }
    if (command == L"press" && argc == 4) {
        return PressButton(FindTopWindow(argv[2]), argv[3]);
    }
    if (command == L"windows" && argc == 2) {
        return PrintWindows();
    }
    std::fputs(
        "usage: window_probe client TITLE | area HANDLE | close TITLE | texts TITLE | "
        "style TITLE | press TITLE BUTTON | windows\n",
        stderr);
    return 2;
}
