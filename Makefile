# The two set-up commands are `make run` and `make test`; both install what is missing first.
CTEST_JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build build-release run test package clean

all: build-release

deps:
	@scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

build-release: deps
	cmake --preset release
	cmake --build --preset release

run: build-release
	build/release/ui/tolvark-xp-calculator

test: build
	ctest --preset dev -j $(CTEST_JOBS)

# A Debian package of the optimised build, in build/release.
package: build-release
	cd build/release && cpack -G DEB

clean:
	rm -rf build
