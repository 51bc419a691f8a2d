#include "ui/planner/plan_csv_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include <vector>

#include "engine/failures.h"
#include "engine/mortgage_report.h"

namespace tarvello::ui {

namespace {

// A sink over QSaveFile, which writes beside the target and renames over it on commit.
// Bytes are gathered into large blocks so that a million rows make few system calls.
class SaveFileSink : public ReportSink
{
public:
    explicit SaveFileSink(const QString& fileName) : file_(fileName)
    {
        buffer_.reserve(kBlock);
        if (!file_.open(QIODevice::WriteOnly))
            Fail();
    }

    void Write(const char* data, std::size_t size) override
    {
        buffer_.insert(buffer_.end(), data, data + size);
        if (buffer_.size() >= kBlock)
            Flush();
    }

    void Commit()
    {
        Flush();
        if (!file_.commit())
            Fail();
    }

private:
    static constexpr std::size_t kBlock = 1 << 20;

    void Flush()
    {
        if (buffer_.empty())
            return;
        const qint64 size = static_cast<qint64>(buffer_.size());
        if (file_.write(buffer_.data(), size) != size)
            Fail();
        buffer_.clear();
    }

    [[noreturn]] void Fail()
    {
        const QString reason = file_.errorString();
        file_.cancelWriting();
        throw FileFailure(QStringLiteral("Cannot write %1: %2")
                              .arg(QFileInfo(file_.fileName()).fileName(), reason)
                              .toStdString());
    }

    QSaveFile file_;
    std::vector<char> buffer_;
};

} // namespace

void WritePlanCsvFile(const LoanPlan& plan, CsvDialect dialect, const QString& fileName)
{
    SaveFileSink sink(fileName);
    WritePlanCsv(plan, dialect, sink);
    sink.Commit();
}

} // namespace tarvello::ui
