#pragma once

// The platform's source of key events; each event goes to keyboardHook().hookProc().
bool installKeyboardHookBackend();
bool removeKeyboardHookBackend();
bool keyboardHookBackendInstalled();
