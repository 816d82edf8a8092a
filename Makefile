# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later

SHELL := /bin/bash

# The two set-up commands are `make run` and `make test`; both install what is missing first.
# JOBS bounds the parallel jobs of every build and test below (`make test JOBS=4`); the
# scripts and the tests that build something read it from the environment.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
export JOBS
FUZZ_SECONDS ?= 180
FUZZ_TARGETS := fuzz_number_text fuzz_calculate

.PHONY: all deps test-deps quick build build-release run test soak package install-package sanitize fuzz bench clean \
        windows-deps windows windows-test windows-package reproducible lint test-on dist

all: build-release

# Only what building and running the program needs.
deps:
	@scripts/install-deps build run

build: deps
	cmake --preset dev
	cmake --build --preset dev --parallel $(JOBS)

build-release: deps
	cmake --preset release
	cmake --build --preset release --parallel $(JOBS)

# Builds the program alone, so a fresh machine reaches the window soonest.
run: deps
	cmake --preset release
	cmake --build --preset release --parallel $(JOBS) --target tolvark-xp-calculator
	build/release/ui/tolvark-xp-calculator

# Every tool is installed here, so a test that skips itself for lack of one fails instead:
# the test presets set TOLVARK_SKIPS_FAIL, so that ctest --preset agrees.
test: test-deps build
	ctest --preset dev -j $(JOBS)

# The tests that need no desktop, no packaging tools and no minutes, for a quick look while
# working: the Qt Test suites offscreen and the scripts' own tests.
quick: build
	ctest --preset quick -j $(JOBS)

# What the tests need beside what building needs.
test-deps:
	@scripts/install-deps test

# `make test` on a fresh machine of another Debian release, RELEASE (trixie, testing, ...):
# a clean clone of this commit in a chroot made from this machine's apt mirror, removed
# afterwards. As root; TARGETS runs other targets there instead (`TARGETS="package"`).
RELEASE ?= trixie
TARGETS ?= test
test-on:
	scripts/test-on $(RELEASE) $(TARGETS)

# The long tests, labelled `soak`, which `make test` leaves out: 600 starts on Wayland that
# watch for a rare hang at exit, and the Debian package installed with apt and tested as
# installed (then purged). CI runs them after `make test`.
soak: test-deps build
	ctest --preset soak -j $(JOBS)

# A Debian package in build/package, from a build of what it holds alone: no tests, no
# benchmarks; SHA256SUMS beside it. A failure leaves neither.
package: deps
	@scripts/install-deps package
	cmake --preset package
	cmake --build --preset package --parallel $(JOBS)
	release/linux/scripts/package build/package

# The source release of the commit checked out, for distributions: in build/dist,
# tolvark-xp-calculator-VERSION.tar.xz, as git archive gives the commit, and SHA256SUMS; the
# same bytes from any clone. It refuses a tree with uncommitted changes.
dist:
	@scripts/install-deps dist
	scripts/dist

# Installs that package with apt, through sudo unless you are root.
install-package: package
	$$( [ "$$(id -u)" -eq 0 ] || echo sudo ) apt-get install -y ./$$(ls -t build/package/*.deb | head -n1)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@scripts/install-deps test
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Each fuzz target in turn, one process, for FUZZ_SECONDS, from the committed seeds; what it
# finds stays in build/fuzz/corpus-work.
fuzz:
	@scripts/install-deps build clang
	@scripts/install-deps "libclang-rt-$$(clang -dumpversion | cut -d. -f1)-dev"
	cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS)
	@set -e; for target in $(FUZZ_TARGETS); do \
	    name=$${target#fuzz_}; work=build/fuzz/corpus-work/$$name; mkdir -p $$work; \
	    echo "== $$target for $(FUZZ_SECONDS) s"; \
	    build/fuzz/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build/fuzz/ \
	        $$work fuzz/corpus/$$name 2>&1 | grep -E '^(Done|stat::number_of_executed_units|==|SUMMARY|#[0-9]+ +(DONE|INITED))' ; \
	    test $${PIPESTATUS[0]} -eq 0; \
	done

# clazy and clang-tidy over the program's own sources, the Windows-only ones too where the
# Windows Qt is built; fails on any report.
lint: test-deps build
	@set -e; if release/windows/scripts/build-qt --check; then \
	    scripts/install-deps windows; \
	    cmake --preset windows -DCMAKE_PREFIX_PATH="$$(release/windows/scripts/build-qt --prefix)" >/dev/null; \
	    scripts/lint build/dev build/windows; \
	else \
	    scripts/lint build/dev; \
	fi

# Speed and memory figures; nothing here fails. The figures come one at a time.
bench: deps
	@scripts/install-deps bench
	cmake --preset release
	cmake --build --preset release --parallel $(JOBS)
	build/release/benchmarks/bench_calculate
	bash benchmarks/run_desktop_benchmarks.sh build/release

# Windows, cross-built here with MinGW-w64 against a Qt for Windows that
# release/windows/scripts/build-qt builds once into ~/.cache/tolvark (about 5 minutes on 15 cores,
# an hour on two); its tests run under Wine.
windows-deps:
	@scripts/install-deps build windows

# build/windows/ui/tolvark-xp-calculator.exe and the folder build/windows/deploy.
windows: windows-deps
	@release/windows/scripts/build-qt >/dev/null
	cmake --preset windows -DCMAKE_PREFIX_PATH="$$(release/windows/scripts/build-qt --prefix)"
	cmake --build --preset windows --parallel $(JOBS)

windows-test: windows
	ctest --preset windows -j $(JOBS)

# The NSIS installer and the zip of the deployment folder, in build/windows; signed when
# TOLVARK_SIGN_PKCS12 and TOLVARK_SIGN_PASSWORD_FILE are set (see release/windows/docs/signing.md). Beside
# them the source archive, the corresponding source that is published with them, and
# SHA256SUMS of the three. A run that fails leaves none of them.
windows-package: windows
	release/windows/scripts/package build/windows

# Two builds of this commit compared byte for byte: a clean clone with the cached Windows
# Qt, and its Windows source archive built alone, offline, with a Windows Qt of its own (see
# release/reproducible/README.md): the .deb, the deployment folder, the zip and the installer,
# their SHA256SUMS, and the source archive written twice. About 5 minutes with JOBS=6 on 15
# cores; not part of `make test`. QT=1: the clone builds its own Windows Qt too, from a
# source archive.
reproducible: deps
	@scripts/install-deps package reproducible
	@if release/windows/scripts/build-qt --check; then scripts/install-deps windows; fi
	JOBS=$(JOBS) release/reproducible/check $(if $(QT),--qt)

clean:
	rm -rf build
