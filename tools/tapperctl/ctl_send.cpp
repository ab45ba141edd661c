/*
 * Registers send; its TEXT arguments collect in order into o.texts, which Run::send encodes
 * through the device's keyboard layout and sends.
 */
#include "ctl_subcommand.h"

void registerSend(Subcommands& subs, Options& o) {
    subs.add("send",
             "Send text commands as the program's serial terminal does (strings through the "
             "device's keyboard layout) and print the answers",
             {.command = {&Run::send}})
        ->add_option("TEXT", o.texts,
                     "Text commands, each sent as one line (CR LF after it) and answered, e.g. "
                     "\"cli=2;\"; \\xNN is the byte NN, \\\\ a backslash")
        ->required();
}
