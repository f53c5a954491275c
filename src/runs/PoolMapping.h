#pragma once

// The items of a table mapped to their results in order, on the toolkit's
// global thread pool or one after another: the comparison's rows, the
// sweep's points and its family of paths. Every thread that computes an
// item sets the full precision first, so that either way every result is
// the same, bit for bit.

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <type_traits>
#include <vector>

#include "TableExecution.h"
#include "X87Precision.h"

// The results of function on each item, in the order of the items.
// Parallel: mapped on the global pool; a thread of that pool that asks
// lends its place to the items while it waits, since otherwise a pool of
// one thread would wait for itself. Sequential: on the caller's thread.
template <typename TItem, typename TFunction>
auto MapInOrder(
    const std::vector<TItem>& items, const TFunction& function, TTableExecution execution)
{
    using TResult = std::invoke_result_t<const TFunction&, const TItem&>;
    const auto compute = [&function](const TItem& item) {
        UseFullPrecision();
        return function(item);
    };
    if (execution == TTableExecution::Sequential) {
        std::vector<TResult> results;
        results.reserve(items.size());
        for (const TItem& item : items)
            results.push_back(compute(item));
        return results;
    }
    QThreadPool* const pool = QThreadPool::globalInstance();
    const bool onPool = pool->contains(QThread::currentThread());
    if (onPool)
        pool->releaseThread();
    std::vector<TResult> results
        = QtConcurrent::blockingMapped<std::vector<TResult>>(pool, items, compute);
    if (onPool)
        pool->reserveThread();
    return results;
}
