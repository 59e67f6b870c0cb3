#pragma once

#include <memory>

#include "framework/livedata/LiveData.h"

/// The player's one record of that type, or null. It is fetched again once the store has emptied the cached Guid.
template <class T>
std::shared_ptr<T> CachedRecord(const Zarn::ILiveDataQuery& container, std::shared_ptr<T>& cache) {
    if (!cache || cache->Uuid.IsEmpty()) {
        cache = container.GetObject<T>();
    }
    return cache;
}
