#pragma once
// Helpers for the install handler tests: folders under C:\, the uninstall entry and the
// autostart value read back with the registry API, shell links read back through IShellLink,
// and a watcher that answers the installer's error boxes.
#include <windows.h>
#include <shlobj.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "platform/runtime/text.h"

namespace install_test {

constexpr const char* kUninstallKey =
    "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kelvaro";
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

inline std::filesystem::path fs_path(const Text& path) { return wide_from_cp936(path); }

inline bool file_exists(const Text& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
inline bool folder_exists(const Text& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder emptied and recreated (with its parents).
inline Text fresh_folder(const Text& path) {
  std::error_code ec;
  std::filesystem::remove_all(fs_path(path), ec);
  std::filesystem::create_directories(fs_path(path), ec);
  return path;
}
inline void remove_tree(const Text& path) {
  std::error_code ec;
  std::filesystem::remove_all(fs_path(path), ec);
}

inline void write_file(const Text& path, const std::string& bytes) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD n = 0;
  if (f && !bytes.empty()) WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
}
inline std::string read_file(const Text& path) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr));
  std::string out;
  if (!f) return out;
  char buf[65536];
  DWORD n = 0;
  while (ReadFile(f.get(), buf, sizeof buf, &n, nullptr) && n) out.append(buf, n);
  return out;
}
inline std::int64_t size_of(const Text& path) {
  WIN32_FILE_ATTRIBUTE_DATA d;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &d)) return -1;
  return (static_cast<std::int64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}
inline void copy_file(const Text& from, const Text& to) { CopyFileA(from.c_str(), to.c_str(), FALSE); }

// The folder of the running test program (helper programs are built beside it).
inline Text program_folder() {
  char buf[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
  Text p(buf, n);
  return p.substr(0, p.rfind('\\'));
}

struct RegValue {
  DWORD type = REG_NONE;
  std::string data;  // raw bytes as stored
  std::string text() const { return data.empty() ? data : data.substr(0, data.find('\0')); }
  DWORD dword() const {
    DWORD d = 0;
    if (data.size() == sizeof d) memcpy(&d, data.data(), sizeof d);
    return d;
  }
};

// Every value of an HKEY_LOCAL_MACHINE key by name ("" the default value); nullopt when the
// key is missing.
inline std::optional<std::map<std::string, RegValue>> read_key(const char* key) {
  RegKey k;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, k.receive()) != ERROR_SUCCESS)
    return std::nullopt;
  std::map<std::string, RegValue> values;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD name_len = sizeof name, type = 0, size = 0;
    if (RegEnumValueA(k.get(), i, name, &name_len, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    RegValue v;
    v.type = type;
    v.data.resize(size);
    name_len = sizeof name;
    RegEnumValueA(k.get(), i, name, &name_len, nullptr, &type,
                  reinterpret_cast<BYTE*>(v.data.data()), &size);
    v.data.resize(size);
    values[std::string(name, name_len)] = v;
  }
  return values;
}

inline std::optional<RegValue> read_value(const char* key, const char* name) {
  auto values = read_key(key);
  if (!values) return std::nullopt;
  auto it = values->find(name);
  if (it == values->end()) return std::nullopt;
  return it->second;
}

inline Text special_folder(int csidl) {
  char p[MAX_PATH];
  if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, p))) return Text();
  return Text(p);
}
inline Text desktop_link() { return special_folder(CSIDL_DESKTOPDIRECTORY) + "\\Vantiro.lnk"; }
inline Text programs_menu_folder() { return special_folder(CSIDL_PROGRAMS) + "\\Vantiro"; }
inline Text programs_menu_link() { return programs_menu_folder() + "\\Vantiro.lnk"; }

// The target path stored in a shell link, read through IShellLink; nullopt when it cannot be
// loaded.
inline std::optional<Text> link_target(const Text& link_path) {
  ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.receive_void())))
    return std::nullopt;
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.receive_void()))) return std::nullopt;
  if (FAILED(file->Load(wide_from_cp936(link_path).c_str(), STGM_READ))) return std::nullopt;
  wchar_t target[MAX_PATH] = {};
  if (FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) return std::nullopt;
  return cp936_from_wide(target);
}

// Removes what an install registers, so each test starts from a clean machine.
inline void clear_install_state() {
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, kUninstallKey);
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey);
  RegKey run;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, run.receive()) == ERROR_SUCCESS)
    RegDeleteValueA(run.get(), "kelvaro");
  DeleteFileA(desktop_link().c_str());
  remove_tree(programs_menu_folder());
}

// Answers every error box that this process shows while it lives: records its text, its
// owner and whether the owner was disabled, then presses OK.
class ErrorBoxWatcher {
 public:
  struct Box {
    Text text;
    HWND owner = nullptr;
    bool owner_disabled = false;
  };

  ErrorBoxWatcher() : thread_([this] { run(); }) {}
  ~ErrorBoxWatcher() {
    stop_ = true;
    thread_.join();
  }
  ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
  ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

  std::vector<Box> boxes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return boxes_;
  }

 private:
  struct Search {
    DWORD process;
    HWND found;
  };
  static BOOL CALLBACK find_box(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != s->process || !IsWindowVisible(hwnd)) return TRUE;
    // Neither call sends a message: the test's own windows answer none while a handler runs.
    wchar_t cls[16] = {}, title[16] = {};
    GetClassNameW(hwnd, cls, 16);
    InternalGetWindowText(hwnd, title, 16);
    if (std::wstring(cls) == L"#32770" && title == wide_from_cp936("错误")) {
      s->found = hwnd;
      return FALSE;
    }
    return TRUE;
  }

  void run() {
    while (!stop_) {
      Search s{GetCurrentProcessId(), nullptr};
      EnumWindows(find_box, reinterpret_cast<LPARAM>(&s));
      if (s.found) {
        Box box;
        wchar_t text[1024] = {};
        GetDlgItemTextW(s.found, 0xFFFF, text, 1024);
        box.text = cp936_from_wide(text);
        box.owner = GetWindow(s.found, GW_OWNER);
        box.owner_disabled = box.owner && !IsWindowEnabled(box.owner);
        {
          std::lock_guard<std::mutex> lock(mutex_);
          boxes_.push_back(box);
        }
        PostMessageW(s.found, WM_COMMAND, IDOK, 0);
        while (IsWindow(s.found) && !stop_) Sleep(20);
      }
      Sleep(20);
    }
  }

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Box> boxes_;
  std::thread thread_;
};

// A plain visible top-level window that stands for the installer's main window as the owner
// of its error boxes.
class OwnerWindow {
 public:
  OwnerWindow() {
    hwnd_ = CreateWindowExW(0, L"STATIC", L"Vantiro test owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            0, 0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~OwnerWindow() { DestroyWindow(hwnd_); }
  OwnerWindow(const OwnerWindow&) = delete;
  OwnerWindow& operator=(const OwnerWindow&) = delete;
  HWND get() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace install_test
