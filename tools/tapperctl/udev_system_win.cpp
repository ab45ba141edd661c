/*
 * Supplies systemUdev, which returns a UdevSystem value-initialized from empty braces.
 */
#include "udev_system.h"

UdevSystem systemUdev() {
    return {};
}
