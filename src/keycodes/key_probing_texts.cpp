/*
 * Fills the two translated coordinate templates with decimal values and joins them with CR LF.
 */
#include "keycodes/key_probing_texts.h"

std::string mousePositionText(int x, int y) {
    return fillTemplate(MOUSE_X_TEMPLATE, {std::to_string(x)}) + "\r\n" +
           fillTemplate(MOUSE_Y_TEMPLATE, {std::to_string(y)});
}
