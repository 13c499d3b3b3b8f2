#include "outside/HolidayReaderLibrary.h"

#include "holidays/HolidayImportError.h"
#include "holidays/HolidayReaderExport.h"
#include "outside/PluginLibrary.h"

namespace {

// Loaded once, on the first import, and never freed, not even at exit: a
// start that imports nothing never maps libical, an import after the first
// pays nothing, and libical's own lasting state stays where it points.
ReadHolidayFileFunction ReaderFunction()
{
    static const PluginLibrary* const library = new PluginLibrary(QStringLiteral(MIRAVEL_HOLIDAY_READER_FILE_NAME));
    return library->Find<ReadHolidayFileFunction>(ReadHolidayFileExport);
}

}  // namespace

HolidayReading ReadHolidayFileThroughLibrary(const std::filesystem::path& file, const HolidayYears& years)
{
    const ReadHolidayFileFunction read = ReaderFunction();
    if (read == nullptr) {
        throw HolidayImportError(std::string("Importing holidays needs the library ") +
                                 MIRAVEL_HOLIDAY_READER_FILE_NAME + ", which is not installed with Miravel.");
    }
    HolidayFileReadOutcome outcome;
    read(file.string().c_str(), years.First, years.Last, &outcome);
    if (!outcome.Error.empty())
        throw HolidayImportError(outcome.Error);
    return std::move(outcome.Reading);
}
