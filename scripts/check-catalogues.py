#!/usr/bin/env python3
"""Compares every translated catalogue under i18n/ with the English one.

For each language folder i18n/<code>/ it lists, separately for the two halves
that become the two compiled catalogues (the pages' *.ts and update/*.ts):
  missing  a (context, source) of the English half that the language lacks,
  empty    one that the language has with an empty or unfinished translation,
  extra    one that the language has and English does not,
and, per entry, translations whose placeholders (%1, %2 ...) or accelerator
(&) differ from the English text, and any that still reads "IDS_...".
It also checks that each file of i18n/en/ has its namesake in the language
and that each file names the language's real code.

Usage:
  scripts/check-catalogues.py [--root DIR] [--same] [CODE ...]
    CODE    only these languages (default: every folder beside i18n/en)
    --same  also list translations that equal the English text, for review
Exit status 1 when anything but the --same list was found.
Python 3 standard library only.
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# Catalogue folder -> the language the files must name.
LANGUAGES = {
    'ae': 'ar', 'cn': 'zh_CN', 'da': 'da', 'de': 'de', 'du': 'nl', 'en': 'en',
    'fr': 'fr', 'gr': 'el', 'it': 'it', 'jp': 'ja', 'no': 'nb', 'pr': 'pt',
    'ru': 'ru', 'sp': 'es', 'sw': 'sv', 'tk': 'tr',
}

HALVES = (('language', '*.ts'), ('update', 'update/*.ts'))
PLACEHOLDER = re.compile(r'%(\d+)')


def read_file(path):
    """-> (language attribute, {(context, source): translation or None})."""
    root = ET.parse(path).getroot()
    entries = {}
    for context in root.iter('context'):
        name = context.findtext('name', default='')
        for message in context.iter('message'):
            source = message.findtext('source', default='')
            node = message.find('translation')
            text = None
            if node is not None and node.get('type') not in ('unfinished', 'vanished', 'obsolete'):
                text = node.text or ''
            entries[(name, source)] = text
    return root.get('language', ''), entries


def read_half(folder, pattern):
    entries = {}
    files = sorted(folder.glob(pattern))
    for path in files:
        entries.update(read_file(path)[1])
    return entries, files


def accelerators(text):
    # "&&" is a literal ampersand, and so is one before a blank ("Rotate & Flip").
    return len(re.findall(r'&[^&\s]', text.replace('&&', '')))


def describe(key):
    context, source = key
    return '%s: %r' % (context, source)


def check_language(root, code, show_same):
    problems = []
    same = []
    english_dir = root / 'en'
    folder = root / code

    for path in sorted(english_dir.glob('*.ts')) + sorted(english_dir.glob('update/*.ts')):
        relative = path.relative_to(english_dir)
        if not (folder / relative).exists():
            problems.append('file missing: %s' % relative)
    for path in sorted(folder.glob('*.ts')) + sorted(folder.glob('update/*.ts')):
        language = read_file(path)[0]
        wanted = LANGUAGES.get(code)
        if wanted and language != wanted:
            problems.append('%s names language %r, not %r' % (path.relative_to(folder), language, wanted))

    for half, pattern in HALVES:
        english, _ = read_half(english_dir, pattern)
        translated, _ = read_half(folder, pattern)
        for key in english:
            if key not in translated:
                problems.append('%s missing  %s' % (half, describe(key)))
            elif not translated[key]:
                problems.append('%s empty    %s' % (half, describe(key)))
        for key in translated:
            if key not in english:
                problems.append('%s extra    %s' % (half, describe(key)))
        for key, text in translated.items():
            reference = english.get(key)
            if not text or reference is None:
                continue
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(reference)):
                problems.append('%s placeholders differ  %s -> %r' % (half, describe(key), text))
            if accelerators(text) != accelerators(reference):
                problems.append('%s accelerator differs  %s -> %r' % (half, describe(key), text))
            if text.startswith('IDS_'):
                problems.append('%s untranslated key  %s' % (half, describe(key)))
            if show_same and code != 'en' and text == reference:
                same.append('%s same as English  %s' % (half, describe(key)))
    return problems, same


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--root', type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / 'i18n')
    parser.add_argument('--same', action='store_true')
    parser.add_argument('codes', nargs='*')
    args = parser.parse_args()

    codes = args.codes or sorted(p.name for p in args.root.iterdir() if p.is_dir() and p.name != 'en')
    failed = False
    for code in codes:
        if not (args.root / code).is_dir():
            print('%s: no folder %s' % (code, args.root / code))
            failed = True
            continue
        problems, same = check_language(args.root, code, args.same)
        for line in problems + same:
            print('%s: %s' % (code, line))
        if problems:
            failed = True
        else:
            print('%s: complete' % code)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
