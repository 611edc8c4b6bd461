/*
 * Times the making of a contract document from its template, and beside it a plain unzip and rezip
 * of a template archive as a measure of the packing work alone. Fixed card and client values are
 * turned into a request by documents::fill_contract, and app::OfficeDocuments produces the file
 * from it. Stub dialogs and an opener that does nothing keep windows and other programs out. Each
 * benchmark writes to a temporary folder of its own, which is deleted when the function returns.
 */
#include "app/dialogs.h"
#include "app/documents.h"
#include "documents/contract_documents.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The macro comes from the build and must expand to a string literal, as QStringLiteral takes
// nothing else.
const QString kTemplates = QStringLiteral(CTOKKM_TEMPLATES);

// A message throws, so that a problem reported to the user does not pass as a measured result.
// Questions get a no, file choices an empty name and modal dialogs 0, which is QDialog::Rejected.
struct NoDialogs : app::Dialogs {
  void message(const QString& text, const QString&, app::Icon) override { throw std::runtime_error(text.toStdString()); }
  bool ask(const QString&, const QString&) override { return false; }
  QString open_file(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
  int show_modal(QDialog&) override { return 0; }
};

QString u(const char* s) { return QString::fromUtf8(s); }

documents::ContractDocumentValues card() {
  documents::ContractDocumentValues v;
  v.number_text = u("12");
  v.suffix_text = u("3");
  v.contract_date = QDate(2026, 3, 5);
  v.client_list_empty = false;
  v.model_text = u("ЭЛВЕС-МИКРО-К");
  v.factory_letters = u("ЭК");
  v.factory_digits = u("00123456");
  v.manufacture_date = QDate(2005, 3, 15);
  v.town = u("Г ТОЛЬЯТТИ");
  v.street_kind = u("УЛ.");
  v.street = u("ЛЕНИНА");
  v.house = u("5");
  v.installation_place = u("МАГАЗИН");
  return v;
}

documents::ClientRow client() {
  documents::ClientRow c;
  c.short_name = u("ООО \"Ромашка\"");
  c.legal_name = u("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ \"РОМАШКА\"");
  c.legal_address = c.postal_address = u("445000, САМАРСКАЯ ОБЛ, Г ТОЛЬЯТТИ, УЛ ЛЕНИНА, 1");
  c.inn = u("6320000001");
  c.kpp = u("632001001");
  c.director = u("СМИРНОВА АННА ПЕТРОВНА");
  c.director_position = u("ГЕНЕРАЛЬНЫЙ ДИРЕКТОР");
  c.authority = u("УСТАВ");
  c.bank = u("ПОВОЛЖСКИЙ БАНК СБЕРБАНКА РФ Г. САМАРА");
  c.settlement_account = u("40702810000000000001");
  c.correspondent_account = u("30101810000000000001");
  c.bik = u("043601001");
  return c;
}

// The contract: its 43 fills built (declension included), the template found, filled and written
// as a new file; the opener does nothing, so the office program's start is not measured.
void BM_FillContract(benchmark::State& state) {
  QTemporaryDir out;
  NoDialogs dialogs;
  // The port gets its folders through callbacks and holds on to out by reference, so out and
  // dialogs are declared before it and outlive it.
  app::OfficeDocuments port(dialogs, [] { return kTemplates; }, [&] { return out.path(); },
                            [](const QString&) { return true; });
  // Made once outside the loop, so their construction is not timed.
  const auto values = card();
  const auto row = client();
  for (auto _ : state) {
    app::DocumentRequest r;
    r.template_name = QStringLiteral("dogovor.doc");
    r.go_to_start = true;
    documents::fill_contract(r, values, row, row, QDate(2026, 12, 22));
    // Guards against timing a different amount of work. SkipWithError marks the benchmark as
    // failed but does not leave this iteration, so the lines below still run.
    if (r.fills.size() != 43) state.SkipWithError("not 43 fills");
    port.produce(r);
    // Keeps files from piling up over the iterations; the removal is part of the measured time.
    QFile::remove(port.last_file());
  }
}
BENCHMARK(BM_FillContract)->Unit(benchmark::kMillisecond);

// The same template unzipped entry by entry and zipped again into a new file.
void BM_UnzipRezip(benchmark::State& state) {
  QTemporaryDir out;
  const std::string source = (kTemplates + QStringLiteral("/dogovor.docx")).toStdString();
  const std::string target = out.filePath(QStringLiteral("copy.docx")).toStdString();
  for (auto _ : state) {
    int error = 0;
    zip_t* in = zip_open(source.c_str(), ZIP_RDONLY, &error);
    zip_t* copy = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::vector<std::string> parts;
    const zip_int64_t count = zip_get_num_entries(in, 0);
    // zip_source_buffer keeps a pointer to the bytes and does not copy them. Without the reserve a
    // growing vector could move a short string and its characters with it, leaving that pointer
    // dangling.
    parts.reserve(static_cast<size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_index(in, static_cast<zip_uint64_t>(i), 0, &st);
      std::string bytes(static_cast<size_t>(st.size), '\0');
      zip_file_t* f = zip_fopen_index(in, static_cast<zip_uint64_t>(i), 0);
      zip_fread(f, bytes.data(), bytes.size());
      zip_fclose(f);
      parts.push_back(std::move(bytes));
      zip_file_add(copy, st.name, zip_source_buffer(copy, parts.back().data(), parts.back().size(), 0), 0);
    }
    // The entries are read from parts and compressed here, so parts must live until this call. The
    // source archive was only read and is dropped without writing.
    zip_close(copy);
    zip_discard(in);
  }
}
BENCHMARK(BM_UnzipRezip)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
