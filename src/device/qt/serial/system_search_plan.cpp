#include "device/qt/serial/system_search_plan.h"

#include "device/qt/serial/port_list.h"
#include "device/qt/serial/qt_serial_link.h"

SearchPlan searchPlanFor(const std::vector<std::string>& args) {
    return makeSearchPlan(
        parseConnectOptions(args), systemPortNames, [] { return std::make_unique<QtSerialLink>(); },
        systemPortInfo);
}
