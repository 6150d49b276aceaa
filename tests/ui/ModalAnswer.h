#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Calls `answer` with the next modal widget of type T once it is the active
// modal widget, from inside the event loop that shows it. The watch belongs
// to `owner` and ends with it.
template <typename T>
void AnswerNextModal(QObject& owner, std::function<void(T&)> answer) {
    auto* poll = new QTimer(&owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        }
    });
    poll->start();
}
