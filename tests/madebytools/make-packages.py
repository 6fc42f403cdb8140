#!/usr/bin/env python3
"""Packages as tools other than the program's own make them, for the tests.

Made once on the build machine, with GNU tar, Python's tarfile and zipfile
and 7-Zip, so that the Linux build and the Windows build under Wine extract
the very same bytes (Wine has neither tar nor Python):

    make-packages.py <folder> <tar> <7zz>

Each package is <folder>/<name>.hmi; a project folder's manifest is the
tests' minimal one (HmiFixture::minimalManifest).
"""

import bz2
import gzip
import io
import lzma
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import warnings
import zipfile

MANIFEST = (b'<?xml version="1.0" encoding="UTF-8"?>\n'
            b'<hmiproject>\n'
            b'  <sourcedir>src</sourcedir>\n'
            b'  <description>A project</description>\n'
            b'  <bin><bindir>bin</bindir><binfile>panel.bin</binfile></bin>\n'
            b'</hmiproject>\n')

# "テスト" (test) as a Japanese Windows names a file: in code page 932.
CP932 = 'テスト'.encode('cp932')


def raw(name):
    """A name of bytes that need not be UTF-8, as tarfile takes it."""
    return name.decode('utf-8', 'surrogateescape')


def tar_of(path, entries, form=tarfile.GNU_FORMAT):
    """entries: (name, bytes) for a file, (name, None) for a folder,
    (name, ('symlink' | 'hardlink', target)) for a link."""
    with tarfile.open(path, 'w', format=form, encoding='utf-8', errors='surrogateescape') as tar:
        for name, content in entries:
            info = tarfile.TarInfo(name)
            info.mtime = 1700000000
            if content is None:
                info.type = tarfile.DIRTYPE
                info.mode = 0o755
                tar.addfile(info)
            elif isinstance(content, tuple):
                info.type = tarfile.SYMTYPE if content[0] == 'symlink' else tarfile.LNKTYPE
                info.linkname = content[1]
                tar.addfile(info)
            else:
                info.size = len(content)
                info.mode = 0o644
                tar.addfile(info, io.BytesIO(content))


def zip_of(path, entries):
    """entries: (name as bytes, content); a name is stored as it is,
    without the flag that marks UTF-8, as older zip programs store it."""
    placeholders = []
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as archive:
        for number, (name, content) in enumerate(entries):
            # zipfile stores a name it cannot write in ASCII as UTF-8: the
            # name goes in as ASCII of its length and is put in after.
            placeholder = ('%%0%dd' % len(name)) % number if len(name) >= 3 else None
            stored = name.decode('ascii') if all(b < 0x80 for b in name) else placeholder
            if stored is placeholder:
                placeholders.append((placeholder.encode('ascii'), name))
            info = zipfile.ZipInfo(stored, date_time=(2024, 1, 1, 0, 0, 0))
            archive.writestr(info, content)
    data = open(path, 'rb').read()
    for placeholder, name in placeholders:
        assert data.count(placeholder) == 2, placeholder
        data = data.replace(placeholder, name)
    open(path, 'wb').write(data)


def tree(root, files, links=()):
    """files: path -> bytes; links: (new name, existing name) hard links."""
    for name, content in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as out:
            out.write(content)
    for new, existing in links:
        os.link(os.path.join(root, existing), os.path.join(root, new))


def main():
    folder, tar, sevenzip = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    os.makedirs(folder, exist_ok=True)
    out = lambda name: os.path.join(folder, name + '.hmi')
    work = tempfile.mkdtemp()
    try:
        # GNU tar of a tree whose binary is a hard link of the versioned
        # one: in name order panel-1.2.bin comes first and holds the data.
        gnu = os.path.join(work, 'gnu')
        tree(gnu, {'Proj/manifest.xml': MANIFEST, 'Proj/bin/panel-1.2.bin': b'binary 1.2\n'},
             [('Proj/bin/panel.bin', 'Proj/bin/panel-1.2.bin')])
        subprocess.run([tar, '--format=gnu', '--sort=name', '--owner=0', '--group=0', '--numeric-owner',
                        '--mtime=@1700000000', '-cf', out('hard-link-tar'), 'Proj'], cwd=gnu, check=True)
        # 7-Zip's own tar, told to keep hard links.
        subprocess.run([sevenzip, 'a', '-ttar', '-snh', '-bd', '-bso0', '-y', out('hard-link-7zz'), 'Proj'],
                       cwd=gnu, check=True)
        # GNU tar told a file twice keeps it twice, the second as a hard
        # link to the first.
        subprocess.run([tar, '--format=gnu', '--owner=0', '--group=0', '--numeric-owner',
                        '--mtime=@1700000000', '-cf', out('twice-tar'), 'Proj', 'Proj/manifest.xml'],
                       cwd=gnu, check=True)
    finally:
        shutil.rmtree(work)

    tar_of(out('hard-link-out'), [('Proj/manifest.xml', MANIFEST),
                                  ('Proj/passwd', ('hardlink', '/etc/passwd')),
                                  ('Proj/up', ('hardlink', '../Other/x'))])
    # A zip from a Japanese Windows: names in its code page, unmarked.
    zip_of(out('cp932-inside'), [(b'Proj/manifest.xml', MANIFEST), (b'Proj/' + CP932 + b'.bin', b'x')])
    # A tar made where names are bytes: a project folder named so.
    tar_of(out('cp932-top'), [('Proj/manifest.xml', MANIFEST), (raw(CP932) + '/manifest.xml', MANIFEST)])
    # One name twice, with other contents: the later one would win.
    warnings.filterwarnings('ignore', 'Duplicate name')
    zip_of(out('twice-zip'), [(b'Proj/manifest.xml', MANIFEST), (b'Proj/upload-test.bin', b'12345'),
                              (b'Proj/upload-test.bin', b'12345678901234567')])
    # Single streams: one file without a name.
    for kind, data in (('xz', lzma.compress(MANIFEST, lzma.FORMAT_XZ)),
                       ('lzma', lzma.compress(MANIFEST, lzma.FORMAT_ALONE)),
                       ('bz2', bz2.compress(MANIFEST)),
                       # gzip without the name of the file it compressed.
                       ('gz', gzip.compress(MANIFEST, mtime=0))):
        with open(out('single-' + kind), 'wb') as stream:
            stream.write(data)
    # A link inside its folders that 7-Zip will not write: ".." in it.
    tar_of(out('dangerous-link'), [('P/manifest.xml', MANIFEST), ('P/sub', None),
                                   ('P/sub/in', ('symlink', '../manifest.xml'))])
    # A file written through a link to a folder of the package.
    tar_of(out('through-link'), [('P/manifest.xml', MANIFEST), ('P/sub', None), ('P/lnk', ('symlink', 'sub')),
                                 ('P/lnk/x.bin', b'x')])
    # 6,300 characters of path in names of 200, and one name of 300.
    tar_of(out('long-path'), [('P/manifest.xml', MANIFEST), ('P/' + '/'.join(['d' * 200] * 31) + '/f.bin', b'x')],
           tarfile.PAX_FORMAT)
    tar_of(out('long-name'), [('P/manifest.xml', MANIFEST), ('P/' + 'n' * 300, b'x')], tarfile.PAX_FORMAT)


if __name__ == '__main__':
    main()
