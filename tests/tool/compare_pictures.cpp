// Compares two PNG pictures pixel by pixel: the Windows build's contact sheet
// against the Linux build's.
//
//   compare_pictures A.png B.png
//
// Prints the size, the largest difference of any channel and how many pixels
// differ at all and by more than 1. Exit code 0 when the sizes agree and no
// channel differs by more than 1, 1 otherwise, 2 when a file cannot be read.

#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Pixels = std::unique_ptr<unsigned char, void (*)(void*)>;

Pixels load(const char* path, int& w, int& h) {
    int channels = 0;
    return Pixels(stbi_load(path, &w, &h, &channels, 4), [](void* p) { stbi_image_free(p); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_pictures A.png B.png\n");
        return 2;
    }
    int aw = 0, ah = 0, bw = 0, bh = 0;
    const Pixels a = load(argv[1], aw, ah);
    const Pixels b = load(argv[2], bw, bh);
    if (!a || !b) {
        std::fprintf(stderr, "cannot read %s\n", !a ? argv[1] : argv[2]);
        return 2;
    }
    if (aw != bw || ah != bh) {
        std::printf("sizes differ: %d x %d and %d x %d\n", aw, ah, bw, bh);
        return 1;
    }
    int largest = 0;
    long differing = 0, beyond_one = 0;
    for (long i = 0; i < long(aw) * ah; ++i) {
        int most = 0;
        for (int c = 0; c < 4; ++c) {
            const int d = std::abs(int(a.get()[i * 4 + c]) - int(b.get()[i * 4 + c]));
            if (d > most) most = d;
        }
        if (most > 0) ++differing;
        if (most > 1) ++beyond_one;
        if (most > largest) largest = most;
    }
    std::printf("%d x %d: largest difference %d, %ld pixels differ, %ld by more than 1\n", aw, ah, largest,
                differing, beyond_one);
    return largest <= 1 ? 0 : 1;
}
