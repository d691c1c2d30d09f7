/*
 * Runs one ReportSiteClient::postForm on its own thread and reports through three atomic flags
 * that the interface thread reads.
 */
#include "core/send_report_thread.h"

SendReportThread::SendReportThread(QObject *parent, const QString &url, const ReportSiteClient::FormFields &params)
    : QThread(parent)
    , m_url(url)
    , m_params(params)
{
}

SendReportThread::~SendReportThread()
{
    // A cancelled post aborts itself within the client's poll interval.
    wait();
}

void SendReportThread::send()
{
    m_completed.store(false);
    m_success.store(false);
    m_canceled.store(false);
    start();
}

void SendReportThread::cancel()
{
    m_canceled.store(true);
    // completed is set at once, so a waiting interface sees the end without waiting for the abort.
    m_completed.store(true);
}

void SendReportThread::run()
{
    const int status = ReportSiteClient::postForm(m_url, m_params, kSendTimeoutSeconds, &m_canceled);
    // A cancelled post keeps the flags as cancel set them, with success false.
    if (m_canceled.load())
        return;
    m_success.store(status > 0 && status < 400);
    m_completed.store(true);
}

#include "moc_send_report_thread.cpp"
