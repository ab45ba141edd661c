#!/usr/bin/env python3
"""The tapperctl manual page, written from the program's own --help texts so that the two agree.

  tapperctl_man.py TAPPERCTL TEMPLATE OUT   write the page: TEMPLATE with the options and
                                            commands of TAPPERCTL's --help texts filled in
  tapperctl_man.py --check TAPPERCTL PAGE   fail unless PAGE names every command of TAPPERCTL,
                                            every switch and argument of each, its version and
                                            the notes that end its --help
  tapperctl_man.py --self-test              show that the check finds a page that lags behind
"""
import re
import shutil
import subprocess
import sys

ENTRY = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")
BLOCK_TITLE = re.compile(r"^[A-Z][A-Za-z ]*:$")
HELP_NAMES = {"-h", "--help"}


def program_help(tool):
    """A function giving the output of TOOL with the given arguments."""
    def run(*args):
        return subprocess.run([tool, *args], capture_output=True, text=True, check=True).stdout
    return run


def parse_help(text):
    """A CLI11 help text: its about line, usage, titled blocks of (name, text) and the rest."""
    about, usage, blocks, notes = [], "", [], []
    entries = None
    for line in text.splitlines():
        if line.startswith("Usage: "):
            usage = line[len("Usage: "):]
        elif BLOCK_TITLE.match(line):
            entries = []
            blocks.append((line[:-1], entries))
        elif not line.strip():
            entries = None
        elif entries is not None and line.startswith("   ") and entries:
            name, desc = entries[-1]
            entries[-1] = (name, (desc + " " + line.strip()).strip())
        elif entries is not None and ENTRY.match(line):
            match = ENTRY.match(line)
            entries.append((match.group(1), match.group(2) or ""))
        else:
            (notes if usage else about).append(line.strip())
    return {"about": " ".join(about), "usage": usage, "blocks": blocks, "notes": notes}


def roff_text(text):
    text = text.replace("\\", "\\e")
    text = re.sub(r"(?<![\w])-", r"\\-", text)
    return "\\&" + text if text.startswith((".", "'")) else text


def entry_roff(name, desc):
    """One option or argument as a tagged paragraph."""
    words = name.split()
    required = "REQUIRED" in words
    words = [w for w in words if w != "REQUIRED"]
    flags = words[0].split(",")
    if flags[0].startswith("-"):
        tag = ", ".join("\\fB" + roff_text(f) + "\\fR" for f in flags)
        tag += "".join(" \\fI" + roff_text(w) + "\\fR" for w in words[1:])
    else:
        tag = "\\fI" + roff_text(words[0]) + "\\fR"
    text = roff_text(desc) + (" (required)" if required else "")
    return [".TP", tag, text]


def block_entries(parsed, skip_help):
    lines = []
    for _, entries in parsed["blocks"]:
        for name, desc in entries:
            if skip_help and set(name.split()[0].split(",")) <= HELP_NAMES:
                continue
            lines += entry_roff(name, desc)
    return lines


def command_names(parsed):
    return [name.split()[0] for title, entries in parsed["blocks"] if title == "Subcommands"
            for name, _ in entries]


def command_section(help_of, command, shared_notes=()):
    """A command's section; the notes every command's help repeats stand once, under NOTES."""
    parsed = parse_help(help_of(command, "--help"))
    lines = [".SS \"" + roff_text(parsed["usage"]) + "\"", roff_text(parsed["about"])]
    lines += block_entries(parsed, skip_help=True)
    notes = [n for n in parsed["notes"] if n not in shared_notes]
    if notes:
        lines += [".PP"] + [roff_text(n) for n in notes]
    return lines


def man_page(help_of, template):
    top = parse_help(help_of("--help"))
    options = [b for b in top["blocks"] if b[0] != "Subcommands"]
    commands = []
    for command in command_names(top):
        commands += command_section(help_of, command, top["notes"])
    about = top["about"].rstrip(".")
    fields = {
        "@VERSION@": help_of("--version").strip(),
        "@SUMMARY@": roff_text(about[:1].lower() + about[1:]),
        "@OPTIONS@": "\n".join(block_entries({"blocks": options}, skip_help=False)),
        "@COMMANDS@": "\n".join(commands),
        "@NOTES@": "\n".join(roff_text(n) for n in top["notes"]),
    }
    for key, value in fields.items():
        template = template.replace(key, value)
    return template


def plain_text(page):
    """The words of a page without roff's escapes and font changes."""
    text = re.sub(r"\\f[BIRP]", "", page)
    return text.replace("\\-", "-").replace("\\&", "").replace("\\e", "\\")


def command_sections(page):
    """The text of each command's section, by the command's name."""
    sections = {}
    for part in re.split(r"^\.S[SH] ", plain_text(page), flags=re.M)[1:]:
        match = re.match(r"\"?tapperctl (\S+)", part)
        if match:
            sections[match.group(1)] = part
    return sections


def help_entries(text, skip=()):
    """A help text's entries: their names and the first line of their descriptions."""
    entries = []
    for line in text.splitlines():
        match = re.match(r"^  (\S+)(?:.*?\s{2,}(\S.*))?$", line)
        names = match.group(1).split(",") if match else []
        if names and not set(names) <= set(skip):
            entries.append((names, [match.group(2)] if match.group(2) else []))
    return entries


def entry_words(text, skip=()):
    return [word for names, desc in help_entries(text, skip) for word in names + desc]


def faults(help_of, page):
    """What PAGE leaves out of the --help texts."""
    found = []
    text = plain_text(page)
    version = help_of("--version").strip()
    title = re.search(r"^\.TH .*$", text, flags=re.M)
    if not title or version not in title.group(0):
        found.append("the title does not carry " + version)
    options, _, subs = help_of("--help").partition("Subcommands:")
    notes = [line for line in subs.splitlines() if line.strip() and not line[0].isspace()]
    for word in entry_words(options) + notes:
        if word not in text:
            found.append("the switch text \"" + word + "\" is missing")
    sections = command_sections(page)
    for command in [names[0] for names, _ in help_entries(subs)]:
        if command not in sections:
            found.append("the command " + command + " has no section")
            continue
        sub_help = help_of(command, "--help")
        for word in [sub_help.splitlines()[0]] + entry_words(sub_help, skip=HELP_NAMES):
            if word not in sections[command]:
                found.append(command + ": \"" + word + "\" is missing")
    return found


def roff_warnings(path):
    if shutil.which("groff") is None:
        return []
    result = subprocess.run(["groff", "-man", "-ww", "-z", "-Tutf8", path],
                            capture_output=True, text=True)
    return [line for line in result.stderr.splitlines() if line.strip()]


def check(tool, page_path):
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    try:
        problems = faults(program_help(tool), page) + roff_warnings(page_path)
    except subprocess.CalledProcessError as e:
        problems = [" ".join(e.cmd) + " failed: " + (e.stderr or "").strip()]
    for problem in problems:
        print(page_path + ": " + problem, file=sys.stderr)
    return 1 if problems else 0


FAKE_HELP = {
    ("--version",): "tool 9.9\n",
    ("--help",): "Does things.\nUsage: tapperctl [OPTIONS] SUBCOMMAND\n\nOptions:\n"
                 "  -h,--help                   Print this help message and exit\n"
                 "  --port TEXT                 Use only this port\n\nSubcommands:\n"
                 "  ports                       List the ports\n"
                 "  read                        Read it\n\n"
                 "Exit codes: 0 success,\n1 failure.\n",
    ("ports", "--help"): "List the ports\nUsage: tapperctl ports [OPTIONS]\n\nOptions:\n"
                         "  -h,--help                   Print this help message and exit\n"
                         "  --probe                     Ask each port\n",
    ("read", "--help"): "Read it\nUsage: tapperctl read [OPTIONS] FILE\n\nPositionals:\n"
                        "  FILE TEXT REQUIRED          File to write\n\nOptions:\n"
                        "  -h,--help                   Print this help message and exit\n"
                        "  -o,--output TEXT REQUIRED   Where\n"
                        "                              it goes\n",
}
FAKE_TEMPLATE = ".TH T 1 \"\" \"@VERSION@\"\n.SH NAME\ntapperctl \\- @SUMMARY@\n" \
                ".SH OPTIONS\n@OPTIONS@\n.SH COMMANDS\n@COMMANDS@\n.SH NOTES\n@NOTES@\n"


def self_test():
    def help_of(*args):
        return FAKE_HELP[args]
    page = man_page(help_of, FAKE_TEMPLATE)
    lagging = [
        ("a switch", page.replace("\\-\\-probe", "")),
        ("a command", page.replace("tapperctl read", "tapperctl reed")),
        ("an argument", page.replace(".TP\n\\fIFILE\\fR\nFile to write (required)\n", "")),
        ("the version", page.replace("tool 9.9", "tool 9.8")),
        ("a note", page.replace("1 failure.", "")),
    ]
    failures = [] if not faults(help_of, page) else ["a page made from the help fails the check"]
    failures += ["the check misses " + what for what, bad in lagging if not faults(help_of, bad)]
    if "it goes (required)" not in page:
        failures.append("a description's second line is lost")
    for failure in failures:
        print("self-test: " + failure, file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    if len(argv) == 3 and argv[0] == "--check":
        return check(argv[1], argv[2])
    if len(argv) == 3:
        with open(argv[1], encoding="utf-8") as f:
            page = man_page(program_help(argv[0]), f.read())
        with open(argv[2], "w", encoding="utf-8") as f:
            f.write(page)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
