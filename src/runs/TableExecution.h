#pragma once

// How the items of a table (the comparison's rows, the sweep's points and
// paths) are computed: side by side on the toolkit's thread pool, or one
// after another on the caller's thread.
enum class TTableExecution { Parallel, Sequential };
