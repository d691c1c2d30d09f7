#pragma once

#include <QList>
#include <QString>

// One record of an error log.
struct ErrorRecord
{
    QString user_comments;
    QString error_message;
    QString system_info;

    bool operator==(const ErrorRecord &) const = default;
};

using ErrorRecordList = QList<ErrorRecord>;

// The error log's text form: a JSON list of records with the keys
// `user_comments`, `error_message` and `system_info` in this order, indented
// by four spaces, non-ASCII characters written as they are.
namespace ErrorRecords {

QByteArray toJson(const ErrorRecordList &records);

// Records read from an error log's text; missing keys read as empty texts,
// and a text that is not a JSON list gives no records.
ErrorRecordList fromJson(const QByteArray &text);

} // namespace ErrorRecords
