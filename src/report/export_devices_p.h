// export_devices_p.h - the devices, each defined in its own file; only
// export_device.cpp lists them.
#pragma once

#include <report/export_device.h>

namespace vyn::report::detail {

const TExportDevice& lotusDevice();
const TExportDevice& quattroDevice();
const TExportDevice& excelDevice();
const TExportDevice& htmlDevice();
const TExportDevice& rtfDevice();
const TExportDevice& pdfDevice();
const TExportDevice& xlsxDevice();
const TExportDevice& csvDevice();

/// A device of fixed names whose bytes come from one function.
class TSimpleDevice : public TExportDevice {
public:
    using Encoder = QByteArray (*)(const TReportDocument&);
    TSimpleDevice(const char* name, const char* filter, const char* format, Encoder encode)
        : name_(name), filter_(filter), format_(format), encode_(encode) {}
    QString Name() const override { return name_; }
    QString Filter() const override { return filter_; }
    QString Format() const override { return format_; }
    QByteArray Encode(const TReportDocument& doc) const override { return encode_(doc); }

private:
    const char *name_, *filter_, *format_;
    Encoder encode_;
};

}  // namespace vyn::report::detail
