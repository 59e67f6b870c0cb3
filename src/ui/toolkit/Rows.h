#pragma once

#include <fmt/core.h>

#include "ui/toolkit/EngineNames.h"

// The rows of a short list, copied from a hidden pattern. The list's grid places them and sets its own height.

/// A shown copy at the end of the list, named after the pattern and `key`.
template <class Row, class Key>
Ref<Row> AddRow(const Ref<Row>& pattern, const Ref<ScrollView>& list, const Key& key) {
    const Ref<Object> row = pattern->object->Copy(list->content);
    row->name = fmt::format("{}{}", pattern->object->name, key);
    row->SetActive(true);
    return row->Get<Row>();
}

/// Shows the first `count` rows, numbered from 1, adding what is missing; hides the rest.
template <class Row>
void ShowRows(std::vector<Ref<Row>>& rows, size_t count, const Ref<Row>& pattern, const Ref<ScrollView>& list) {
    while (rows.size() < count) {
        rows.push_back(AddRow(pattern, list, rows.size() + 1));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < count);
    }
}

/// Empties the list and the container of its rows. They leave the grid at once.
template <class Container>
void DestroyRows(Container& rows, const Ref<ScrollView>& list) {
    for (const Ref<Object>& row : list->content->Children()) {
        row->SetActive(false);
        row->Destroy();
    }
    rows.clear();
}
