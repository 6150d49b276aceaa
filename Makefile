# Thin wrapper over the CMake presets. `make run` and `make test` set up a fresh
# Debian 12 machine first (tools/install-deps.sh installs only what is missing).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test test-tsan test-debug bench install \
        package screenshot format format-check lint clean windows test-windows

all: build

deps:
	@tools/install-deps.sh --check || tools/install-deps.sh

configure: deps
	cmake --preset release

build: configure
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/src/velquin

test: build
	ctest --preset release
	$(MAKE) --no-print-directory test-tsan
	$(MAKE) --no-print-directory test-windows

# The Windows executables, cross-built with MinGW-w64 against a static Qt for
# Windows: $(WINDOWS_BIN_DIR)/velquin.exe and velquin-cli.exe, and the
# packages build/windows/velquin-<version>-win64.zip and -win64-setup.exe. The Qt is
# unpacked from QT_MINGW_TARBALL into build/qt6-mingw; where no tarball is at
# hand, tools/build-qt-mingw.sh builds that Qt from Debian's source in place.
QT_MINGW_TARBALL ?= ../shared/windows/qt6-mingw-x86_64-static-6.4.2.tar.xz
QT_MINGW_PREFIX := build/qt6-mingw
WINDOWS_BIN_DIR := build/windows/src

windows: deps $(QT_MINGW_PREFIX)/.unpacked
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	cd build/windows && cpack

# The Windows build's tests under Wine: the core's tests, velquin-cli.exe, the
# window program and the installer, in one fresh Wine session (see the README).
# The window case clicks controls where this machine's build says they lie
# (control_places.py, made by a program of the release build).
test-windows: windows configure
	cmake --build build/windows -j $(JOBS)
	cmake --build --preset release -j $(JOBS) --target e2e_control_places
	ctest --preset windows

$(QT_MINGW_PREFIX)/.unpacked:
	@test -f "$(QT_MINGW_TARBALL)" || { echo "No Qt for Windows at $(QT_MINGW_TARBALL):" \
	    "build one with tools/build-qt-mingw.sh (about an hour), or give a tarball's path" \
	    "as QT_MINGW_TARBALL=..." >&2; exit 1; }
	mkdir -p build
	tar -xJf "$(QT_MINGW_TARBALL)" -C build
	touch $@

test-tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

# The ASan/UBSan suite: the debug build's tests, the window program's included.
test-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug

# The Windows build's benchmark program (the bare window that velquin.exe's
# start under Wine is measured against) is built too where `make windows` has
# configured that build; bench/wine_startup_bench.sh says so when it skips.
bench: build
	cmake --build --preset release -j $(JOBS) --target velquin_benchmarks
	@if grep -qs '^VELQUIN_BUILD_BENCH:BOOL=ON' build/windows/CMakeCache.txt; then \
	    echo "cmake --build build/windows -j $(JOBS) --target velquin_benchmarks"; \
	    cmake --build build/windows -j $(JOBS) --target velquin_benchmarks; \
	fi
	bench/run-all.sh build/release

install: build
	cmake --install build/release

# The Debian package, build/release/velquin_<version>_<arch>.deb, from the
# release build (CPack; see cmake/Packaging.cmake).
package: build
	cmake --build --preset release --target package

# The README's screenshot, made under Xvfb.
screenshot: build
	PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=build/release/tests/e2e python3 tools/screenshot.py \
	    build/release/src/velquin docs/screenshot.png

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Lint reads the Windows build's compile database too, for the sources that
# only the Windows build compiles: configuring that build is enough.
lint: configure $(QT_MINGW_PREFIX)/.unpacked
	cmake --preset windows >/dev/null
	tools/lint.sh build/release $(JOBS) build/windows

# The same check as `make format`, changing nothing: fails where a file differs
# from what clang-format would write.
format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
