#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later

"""write-manifests on stand-in packages: what a winget-pkgs maintainer, winget or Scoop would
find wrong in the manifests. Each winget file parses, starts with its schema line and names
the same package, version and manifest version; the installer is the download folder's file,
with its real sum in upper case, in both scopes with their switches, and the installer's exit
statuses mean what they mean; the Scoop manifest points at the zip with its real sum, the
folder the zip really holds and a program in it. The same inputs give the same bytes, and
packages the manifests cannot describe are refused, writing nothing.
Usage: manifests_test.py WRITE_MANIFESTS WINGET_ID VERSION PRODUCT MAKER EXECUTABLE LICENSE
                         DESCRIPTION"""
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import zipfile

import yaml

script, winget_id, version, product, maker, executable, licence, description = sys.argv[1:9]
program = executable + ".exe"
homepage = "https://tolvark.example/"
# The installer's statuses as release/windows/docs/installer.md lists them, and winget's
# reasons for them.
expected_codes = {1: "cancelledByUser", 3: "packageInUse", 4: "downgrade",
                  5: "systemNotSupported", 6: "contactSupport"}
expected_scopes = {"user": "/CurrentUser", "machine": "/AllUsers"}
failures = 0


def check(what, ok):
    global failures
    print(("PASS   : " if ok else "FAIL!  : ") + what)
    failures += not ok


def make_packages(folder, zip_entries, installer_bytes=b"MZ stand-in installer"):
    folder.mkdir(parents=True)
    name = f"{executable}-{version}-windows-x64"
    installer, archive = folder / f"{name}.exe", folder / f"{name}.zip"
    installer.write_bytes(installer_bytes)
    with zipfile.ZipFile(archive, "w") as packed:
        for entry in zip_entries:
            packed.writestr(entry, b"MZ" if entry.endswith(".exe") else b"text")
    return installer, archive


def run(out, installer, archive, download_url, display_version=version):
    return subprocess.run(
        [script, str(out), str(installer), str(archive), "--download-url", download_url,
         "--homepage", homepage, "--product-code", product, "--display-name", product,
         "--display-version", display_version, "--display-publisher", maker],
        capture_output=True, text=True)


def files(out):
    return sorted(str(p.relative_to(out)) for p in out.rglob("*") if p.is_file())


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def effective(installer, root, key):
    """A value of one installer, as winget takes it: its own, else the manifest's."""
    return installer.get(key, root.get(key))


def switches(installer, root):
    return {**root.get("InstallerSwitches", {}), **installer.get("InstallerSwitches", {})}


def check_winget(out, installer, download_url, label, display_version):
    publisher, package = winget_id.split(".", 1)
    folder = pathlib.Path("winget", "manifests", publisher[0].lower(), publisher, package, version)
    names = {"version": f"{winget_id}.yaml", "installer": f"{winget_id}.installer.yaml",
             "defaultLocale": f"{winget_id}.locale.en-US.yaml"}
    docs, manifest_versions = {}, set()
    for kind, name in names.items():
        path = out / folder / name
        if not path.is_file():
            check(f"{label}: {folder / name} is written", False)
            continue
        text = path.read_bytes().decode("utf-8")
        check(f"{label}: {name} ends with a newline, without carriage returns",
              text.endswith("\n") and "\r" not in text)
        try:
            doc = yaml.safe_load(text)
        except yaml.YAMLError as error:
            check(f"{label}: {name} parses as YAML ({error})", False)
            continue
        docs[kind] = doc
        schema = ("# yaml-language-server: $schema=https://aka.ms/winget-manifest."
                  f"{kind}.{doc.get('ManifestVersion')}.schema.json")
        check(f"{label}: {name} starts with its schema line (read {text.splitlines()[0]!r})",
              text.splitlines()[0] == schema)
        check(f"{label}: {name} is ManifestType {kind} (read {doc.get('ManifestType')!r})",
              doc.get("ManifestType") == kind)
        check(f"{label}: {name} names {winget_id} {version} (read "
              f"{doc.get('PackageIdentifier')!r} {doc.get('PackageVersion')!r})",
              doc.get("PackageIdentifier") == winget_id and doc.get("PackageVersion") == version)
        manifest_versions.add(str(doc.get("ManifestVersion")))
    check(f"{label}: one ManifestVersion in all three files (read {sorted(manifest_versions)})",
          len(manifest_versions) == 1)
    if len(docs) != 3:
        return
    locale = docs["defaultLocale"]
    check(f"{label}: the default locale is the locale file's",
          docs["version"].get("DefaultLocale") == locale.get("PackageLocale") == "en-US")
    for key, value in [("Publisher", maker), ("PackageName", product), ("License", licence),
                       ("ShortDescription", description), ("PublisherUrl", homepage),
                       ("PackageUrl", homepage)]:
        check(f"{label}: {key} is {value!r} (read {locale.get(key)!r})", locale.get(key) == value)

    root = docs["installer"]
    entries = root.get("Installers", [])
    url = download_url.rstrip("/") + "/" + installer.name
    digest = sha256(installer).upper()
    check(f"{label}: an installer for each scope (read {[e.get('Scope') for e in entries]})",
          sorted(effective(e, root, "Scope") for e in entries) == sorted(expected_scopes))
    for entry in entries:
        scope = effective(entry, root, "Scope")
        given = switches(entry, root)
        for key, value in [("InstallerUrl", url), ("InstallerSha256", digest),
                           ("InstallerType", "nullsoft"), ("Architecture", "x64"),
                           ("MinimumOSVersion", "10.0.0.0"), ("ProductCode", product)]:
            check(f"{label}: the {scope} installer's {key} is {value!r} "
                  f"(read {effective(entry, root, key)!r})", effective(entry, root, key) == value)
        elevation = {"machine": "elevatesSelf"}.get(scope)
        check(f"{label}: the {scope} installer's ElevationRequirement is {elevation!r} "
              f"(read {effective(entry, root, 'ElevationRequirement')!r})",
              effective(entry, root, "ElevationRequirement") == elevation)
        for key, value in [("Custom", expected_scopes.get(scope)), ("Silent", "/S"),
                           ("InstallLocation", "/D=<INSTALLPATH>")]:
            check(f"{label}: the {scope} installer's {key} switch is {value!r} "
                  f"(read {given.get(key)!r})", given.get(key) == value)
        codes = {c.get("InstallerReturnCode"): c.get("ReturnResponse")
                 for c in effective(entry, root, "ExpectedReturnCodes") or []}
        check(f"{label}: the {scope} installer's statuses are {expected_codes} (read {codes})",
              codes == expected_codes)
        entry_list = effective(entry, root, "AppsAndFeaturesEntries")
        wanted = None
        if display_version != version:
            wanted = [{"DisplayVersion": display_version, "ProductCode": product}]
        check(f"{label}: the {scope} installer's AppsAndFeaturesEntries are {wanted} "
              f"(read {entry_list})", entry_list == wanted)


def check_scoop(out, archive, download_url, label):
    path = out / "scoop" / f"{executable}.json"
    try:
        manifest = json.loads(path.read_bytes().decode("utf-8"))
    except (OSError, ValueError) as error:
        check(f"{label}: the Scoop manifest parses ({error})", False)
        return
    check(f"{label}: the Scoop manifest ends with a newline", path.read_bytes().endswith(b"\n"))
    # The download, at the top or for 64-bit Windows, as Scoop reads it there.
    download = {**manifest, **manifest.get("architecture", {}).get("64bit", {})}
    with zipfile.ZipFile(archive) as packed:
        held = packed.namelist()
    top = held[0].split("/", 1)[0]
    for key, value in [("version", version), ("description", description),
                       ("homepage", homepage), ("license", licence),
                       ("url", download_url.rstrip("/") + "/" + archive.name),
                       ("hash", sha256(archive)), ("extract_dir", top)]:
        check(f"{label}: Scoop's {key} is {value!r} (read {download.get(key)!r})",
              download.get(key) == value)
    check(f"{label}: Scoop's bin {manifest.get('bin')!r} is in the zip's folder",
          f"{download.get('extract_dir')}/{manifest.get('bin')}" in held)
    check(f"{label}: one shortcut, to the program, named {product!r} (read "
          f"{manifest.get('shortcuts')!r})", manifest.get("shortcuts") == [[program, product]])


with tempfile.TemporaryDirectory(prefix="manifests_test.") as work:
    work = pathlib.Path(work)
    release = f"{executable}-{version}-windows-x64"
    cases = [
        # label, the zip's files, the download folder, the version the entry shows
        ("plain", [f"{release}/{program}", f"{release}/licences/README.txt"],
         "https://downloads.tolvark.example/windows/1.00/", version),
        ("a folder without its slash, another folder in the zip",
         [f"other-folder/{program}"], "https://downloads.tolvark.example/windows", version),
        ("an installed-programs entry of another version", [f"{release}/{program}"],
         "https://tolvark.example/download/1.00/", "1.00.0"),
    ]
    for number, (label, entries, download_url, display_version) in enumerate(cases):
        installer, archive = make_packages(work / f"in{number}", entries)
        out = work / f"out{number}"
        result = run(out, installer, archive, download_url, display_version)
        check(f"{label}: the script succeeds ({result.stderr.strip()})", result.returncode == 0)
        check_winget(out, installer, download_url, label, display_version)
        check_scoop(out, archive, download_url, label)

    # The same packages elsewhere, under other names of folders: the same bytes.
    first = work / "out0"
    installer, archive = work / "in0" / f"{release}.exe", work / "in0" / f"{release}.zip"
    moved = work / "deeper" / "copy"
    moved.mkdir(parents=True)
    shutil.copy(installer, moved)
    shutil.copy(archive, moved)
    again = work / "again"
    run(again, moved / installer.name, moved / archive.name, cases[0][2])
    check("the same files from the same packages elsewhere", files(again) == files(first))
    check("with the same bytes", all((again / f).read_bytes() == (first / f).read_bytes()
                                     for f in files(first) if (again / f).is_file()))

    refusals = [
        # label, the zip's files, the download folder
        ("a zip with two folders at its top", [f"{release}/{program}", f"another/{program}"],
         "https://tolvark.example/download/1.00/"),
        ("a zip with files at its top", [program], "https://tolvark.example/download/1.00/"),
        ("a zip without the program", [f"{release}/README.txt"],
         "https://tolvark.example/download/1.00/"),
        ("a download folder that is not https", [f"{release}/{program}"],
         "http://tolvark.example/download/1.00/"),
    ]
    for number, (label, entries, download_url) in enumerate(refusals):
        installer, archive = make_packages(work / f"refused-in{number}", entries)
        out = work / f"refused{number}"
        result = run(out, installer, archive, download_url)
        check(f"{label} is refused, saying why ({result.stderr.strip()})",
              result.returncode != 0 and "write-manifests:" in result.stderr)
        check(f"{label}: nothing is written", not out.exists() or not files(out))

print(f"Totals: failures {failures}")
sys.exit(failures != 0)
