/*
 * Builds the device search plan from the command line, with the system's port names and a factory
 * that makes Qt serial links.
 */
#include "serial_qt/system_search_plan.h"

#include "serial_qt/port_list.h"
#include "serial_qt/qt_serial_link.h"

SearchPlan searchPlanFor(const std::vector<std::string>& args) {
    return makeSearchPlan(parseConnectOptions(args), systemPortNames,
                          [] { return std::make_unique<QtSerialLink>(); });
}
