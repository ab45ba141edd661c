#include "device/qt/serial/system_search_plan.h"

#include "device/win/win_serial_link.h"

// The window program on Windows searches COM1..COM63 over the link on the system's own calls,
// the one tapperctl.exe uses, so that what is tested under Wine is what users run.
SearchPlan searchPlanFor(const std::vector<std::string>& args) {
    return makeSearchPlan(parseConnectOptions(args), windowsPortNames,
                          [] { return std::make_unique<WinSerialLink>(); });
}
