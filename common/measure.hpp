// The size of a whole file, as the programs that read or report a whole file
// take it: by moving to its end and asking the position, then back to its
// start.
//
// Only a regular file has a size so measured. A directory opens for reading on
// Linux, and where its end lies is the file system's own choice (on ext4 the
// largest offset, which a 32-bit process cannot even be told; on tmpfs 0); a
// pipe or a device has no end to move to. For anything that is not a regular
// file, and whenever the position cannot be told, the size is -1, what a
// failed ftell gives, and the stream is left at its start.
#pragma once

#include <sys/stat.h>

#include <cstdio>

namespace common {

inline long long measured_size(FILE* f) {
    struct stat st {};
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    long long size = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    rewind(f);
    return size;
}

}  // namespace common
