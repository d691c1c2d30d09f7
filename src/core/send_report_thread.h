#pragma once

#include "core/report_site_client.h"

#include <QThread>
#include <atomic>

// Makes the one form post of an error report or feedback on a thread of its
// own while the interface waits for its `finished` signal.
class SendReportThread : public QThread
{
    Q_OBJECT

public:
    // Seconds to wait for a connection and for each read of the reply.
    static constexpr int kSendTimeoutSeconds = 40;

    SendReportThread(QObject *parent = nullptr, const QString &url = QString(),
                     const ReportSiteClient::FormFields &params = {});
    // Waits for a post still under way; a cancelled one ends quickly.
    ~SendReportThread() override;

    // Clears the flags and starts the post.
    void send();

    void setUrl(const QString &url) { m_url = url; }
    void setParams(const ReportSiteClient::FormFields &params) { m_params = params; }
    // Gives up the post: it counts as not sent, and its outcome is ignored.
    void cancel();

    bool completed() const { return m_completed.load(); }
    bool success() const { return m_success.load(); }
    bool canceled() const { return m_canceled.load(); }

protected:
    void run() override;

private:
    QString m_url;
    ReportSiteClient::FormFields m_params;
    std::atomic<bool> m_completed{false};
    std::atomic<bool> m_success{false};
    std::atomic<bool> m_canceled{false};
};
