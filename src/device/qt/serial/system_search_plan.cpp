/*
 * Builds the search plan the command line asks for on QtSerialLink and the system's port lists;
 * only a plan that is not for the virtual device gets QtLinkWorkers.
 */
#include "device/qt/serial/system_search_plan.h"

#include "device/qt/serial/port_list.h"
#include "device/qt/serial/qt_link_workers.h"
#include "device/qt/serial/qt_serial_link.h"

SearchPlan searchPlanFor(const std::vector<std::string>& args) {
    SearchPlan plan = makeSearchPlan(
        parseConnectOptions(args), systemPortNames, [] { return std::make_unique<QtSerialLink>(); },
        systemPortInfo);
    if (!plan.virtualDevice) {
        plan.linkWorkers = std::make_shared<QtLinkWorkers>();
    }
    return plan;
}
