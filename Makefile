# Two entry points: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
WINDOWS_BUILD ?= build-win
JOBS ?= $(shell nproc)

.PHONY: setup setup-run build run test sanitize build-types windows windows32 format format-check clean

# Everything the tests use; `make run` installs only what building and running the window needs.
setup:
	@scripts/setup.sh test

setup-run:
	@scripts/setup.sh run

# $(1): ON to build the tests (their libraries must be there), AUTO to build them only when
# their libraries are; $(2): the targets to build, all when empty.
define configure_and_build
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINECOUNT_WERROR=ON \
		-DBRINECOUNT_TESTS=$(1) -DBRINECOUNT_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS_BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) $(2)
endef

build: setup
	$(call configure_and_build,ON)

# Opens the tool in a sample working folder under the build tree, so running never dirties the sources.
run: setup-run
	$(call configure_and_build,AUTO,--target brinecount)
	@mkdir -p $(BUILD)/play
	@[ -f $(BUILD)/play/Config.txt ] || cp -r sample/. $(BUILD)/play/
	@cd $(BUILD)/play && ../brinecount

# Every test: Linux's, and the Windows build's under Wine.
test: build windows
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# brinecount.exe (statically linked: no DLL beside it), the core's tests for Windows, and a zip
# with the sample folder, cross-built with mingw-w64.
windows: setup
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DBRINECOUNT_TESTS=ON -DBRINECOUNT_WERROR=ON >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The 32-bit Windows program: compiled to show it builds; untested (nothing here runs it).
windows32: setup
	@cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
		-DCMAKE_BUILD_TYPE=Release -DBRINECOUNT_TESTS=OFF -DBRINECOUNT_WERROR=ON >/dev/null
	@cmake --build build-win32 --target brinecount -j $(JOBS)

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: setup
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRINECOUNT_SANITIZE=ON \
		-DBRINECOUNT_TESTS=ON -DBRINECOUNT_WERROR=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure -j $(JOBS)

# The program in every build type with both compilers, warnings as errors: each builds clean.
build-types: setup
	@set -e; for compiler in g++ clang++; do for type in Debug Release RelWithDebInfo MinSizeRel; do \
		echo "== $$compiler $$type"; \
		cmake -S . -B build-types/$$compiler-$$type -G Ninja -DCMAKE_BUILD_TYPE=$$type \
			-DCMAKE_CXX_COMPILER=$$compiler -DBRINECOUNT_TESTS=OFF -DBRINECOUNT_WERROR=ON >/dev/null; \
		cmake --build build-types/$$compiler-$$type --target brinecount -j $(JOBS) \
			>build-types/$$compiler-$$type.log 2>&1 || { cat build-types/$$compiler-$$type.log; exit 1; }; \
	done; done

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD) build-asan build-types $(WINDOWS_BUILD) build-win32
