// corvane-iconfont: writes the icon font.
//   corvane-iconfont --timestamp UNIX_SECONDS --output FILE.ttf
//   corvane-iconfont --timestamp-file FILE --output FILE.ttf
// The committed font is regenerated with the time stamp recorded beside it
// (assets/fonts/corvane-icons.timestamp).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "icon_font.h"

namespace {
long long ReadTimestamp(const char* path) {
    std::ifstream in(path);
    long long t = -1;
    in >> t;
    return in ? t : -1;
}
}  // namespace

int main(int argc, char** argv) {
    std::string output;
    long long timestamp = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--timestamp") timestamp = std::strtoll(argv[i + 1], nullptr, 10);
        else if (key == "--timestamp-file") timestamp = ReadTimestamp(argv[i + 1]);
        else if (key == "--output") output = argv[i + 1];
    }
    if (output.empty() || timestamp < 0) {
        std::fprintf(stderr, "usage: %s --timestamp UNIX_SECONDS|--timestamp-file FILE --output FILE.ttf\n", argv[0]);
        return 2;
    }
    const iconfont::Bytes font = iconfont::BuildIconFont(timestamp);
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("%s: %zu bytes\n", output.c_str(), font.size());
    return 0;
}
