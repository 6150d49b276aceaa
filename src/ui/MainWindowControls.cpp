/*
 * Reaches the list's rows by unchecked cast: the model must be a ResultListModel.
 */
#include "ui/MainWindowControls.h"

#include "ui/ResultListModel.h"
#include "ui/ResultListView.h"

ResultListModel& MainWindowControls::ResultModel() const {
    return *static_cast<ResultListModel*>(resultList->model());
}
