# Reads Ninja's log (.ninja_log, fields separated by tabs: start, end, mtime, output, command hash)
# and prints the build's wall time and the sum of its steps' times (about its CPU time).
# A step with several outputs has a line for each, with the same start, end and hash: counted once.
# Usage: awk -F'\t' -f ninja_build_times.awk .ninja_log
!/^#/ && !seen[$1 FS $2 FS $5]++ {
    if (first == "" || $1 < first)
        first = $1
    if ($2 > last)
        last = $2
    sum += $2 - $1
}
END { printf "build: %d s, its steps together %d s\n", (last - first) / 1000, sum / 1000 }
