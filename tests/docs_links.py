#!/usr/bin/env python3
"""The documentation's links and the tool's subcommands.

Every relative link and image in README.md and docs/*.md must name a file
that exists, and a link with an anchor a heading of that page. Every
subcommand that the built tool's --help lists must be described in
docs/cli.md and in both man pages of the tool, and the synopses of
docs/cli.md and of both man pages must be the usage lines of --help (which
the tool draws from its catalogue), word for word and in their order.

Usage: docs_links.py SOURCE_DIR COMMAND...   (COMMAND runs the built tool,
with the emulator in front in a cross build)
"""
import pathlib
import re
import subprocess
import sys

# Pages that the README and docs/ link to while they are written on other
# branches. A missing one is reported, not failed; once it exists it is
# checked like every other page.
PENDING = set()

FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"`[^`\n]*`")
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
IMG_TAG = re.compile(r"<img\s[^>]*src=\"([^\"]+)\"", re.IGNORECASE)
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:|^//")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
# What a comment holds is not shown, for instance a row still to be filled.
COMMENT = re.compile(r"<!--.*?-->", re.DOTALL)


def prose_lines(text):
    """The lines outside fenced code blocks and HTML comments."""
    text = COMMENT.sub("", text)
    in_fence = False
    for line in text.splitlines():
        if FENCE.match(line):
            in_fence = not in_fence
            continue
        if not in_fence:
            yield line


def anchors(text):
    """The anchors GitHub gives the headings of a page."""
    seen = {}
    result = set()
    for line in prose_lines(text):
        m = HEADING.match(line)
        if not m:
            continue
        title = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", m.group(2))
        title = title.replace("`", "").replace("*", "")
        slug = re.sub(r"[^\w\- ]", "", title.strip().lower()).replace(" ", "-")
        n = seen.get(slug, 0)
        seen[slug] = n + 1
        result.add(slug if n == 0 else f"{slug}-{n}")
    return result


def check_links(root, failures, notes):
    pages = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    page_anchors = {}
    for page in pages:
        text = page.read_text(encoding="utf-8")
        for number, line in enumerate(prose_lines(text), 1):
            line = CODE_SPAN.sub("", line)
            for target in LINK.findall(line) + IMG_TAG.findall(line):
                if SCHEME.match(target):
                    continue
                where = f"{page.relative_to(root)}: {target}"
                path, _, anchor = target.partition("#")
                dest = (page.parent / path).resolve() if path else page.resolve()
                try:
                    name = dest.relative_to(root.resolve()).as_posix()
                except ValueError:
                    failures.append(f"{where}: points outside the project")
                    continue
                if not dest.exists():
                    if name in PENDING:
                        notes.add(f"not written yet: {name}")
                    else:
                        failures.append(f"{where}: no such file")
                    continue
                if anchor:
                    if dest.suffix != ".md":
                        failures.append(f"{where}: an anchor into a file that is not a page")
                        continue
                    if dest not in page_anchors:
                        page_anchors[dest] = anchors(dest.read_text(encoding="utf-8"))
                    if anchor not in page_anchors[dest]:
                        failures.append(f"{where}: no heading with the anchor #{anchor}")
    return len(pages)


def subcommands(command):
    usage = subprocess.run(command + ["--help"], capture_output=True, check=True,
                           timeout=120).stdout.decode("utf-8")
    names = re.findall(r"^\s+spulen-schwingkreis-cli\s+([a-z][a-z0-9-]*)", usage, re.MULTILINE)
    if not names:
        raise SystemExit("--help lists no subcommand:\n" + usage)
    return names


def usage_lines(command):
    usage = subprocess.run(command + ["--help"], capture_output=True, check=True,
                           timeout=120).stdout.decode("utf-8")
    return [line.strip() for line in usage.split("\n\n", 1)[0].splitlines()[1:]]


def cli_page_synopsis(text):
    """The lines of docs/cli.md's first code block."""
    block = re.search(r"^```sh\n(.*?)^```", text, re.MULTILINE | re.DOTALL)
    return block.group(1).splitlines() if block else []


def man_synopsis(text):
    """The synopsis of a man page as the usage lines: each .B line and what
    follows it up to the next .br, the roff markup taken away."""
    section = re.search(r"^\.SH (?:ÜBERSICHT|SYNOPSIS)\n(.*?)^\.SH ", text,
                        re.MULTILINE | re.DOTALL)
    if not section:
        return []
    lines = []
    for entry in section.group(1).split(".br\n"):
        words = []
        for line in entry.splitlines():
            macro, _, rest = line.partition(" ")
            if macro in (".B", ".I"):
                words.append(rest)
            elif macro in (".RI", ".RB"):
                # Alternating fonts: the pieces are written without spaces.
                words.append(rest.replace(" ", ""))
        lines.append(" ".join(words))
    return lines


def check_synopses(root, command, failures, man_pages):
    help_lines = usage_lines(command)
    # The catalogue's calculations: every usage line with its field names.
    calculations = [line for line in help_lines if len(line.split()) > 2 and
                    not line.split()[1].startswith("-") and "<" not in line]
    page = cli_page_synopsis((root / "docs/cli.md").read_text(encoding="utf-8"))
    if page != help_lines:
        failures.append("docs/cli.md: the synopsis is not --help's usage lines:\n  " +
                        "\n  ".join(l for l in page if l not in help_lines) + "\n  instead of\n  " +
                        "\n  ".join(l for l in help_lines if l not in page))
    for path, text in man_pages.items():
        synopsis = [line for line in man_synopsis(text) if line in calculations or
                    (len(line.split()) > 2 and "[" not in line and "<" not in line)]
        if synopsis != calculations:
            failures.append(f"{path.relative_to(root)}: the synopsis's calculations are not "
                            "--help's usage lines: " +
                            "; ".join(l for l in synopsis if l not in calculations) + " | " +
                            "; ".join(l for l in calculations if l not in synopsis))


def check_subcommands(root, command, failures):
    names = subcommands(command)
    cli_page = (root / "docs/cli.md").read_text(encoding="utf-8")
    # In roff a hyphen is written \-.
    man_pages = {p: p.read_text(encoding="utf-8").replace("\\-", "-")
                 for p in (root / "resources/man/spulen-schwingkreis-cli.1",
                           root / "resources/man/en/spulen-schwingkreis-cli.1")}
    for name in names:
        if f"`{name}`" not in cli_page:
            failures.append(f"docs/cli.md does not describe the subcommand {name}")
        for page, text in man_pages.items():
            where = page.relative_to(root)
            if not re.search(rf"^\.B spulen-schwingkreis-cli {re.escape(name)}$", text, re.MULTILINE):
                failures.append(f"{where}: the subcommand {name} is missing from the synopsis")
            if not re.search(rf"^\.TP\n\.B {re.escape(name)}$", text, re.MULTILINE):
                failures.append(f"{where}: the subcommand {name} has no paragraph of its own")
    check_synopses(root, command, failures, man_pages)
    return names


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    root = pathlib.Path(sys.argv[1])
    failures = []
    notes = set()
    pages = check_links(root, failures, notes)
    names = check_subcommands(root, sys.argv[2:], failures)
    for note in sorted(notes):
        print(note)
    for failure in failures:
        print("FAIL", failure)
    print(f"{pages} pages, subcommands {' '.join(names)}: {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
