#pragma once
// The listing of payable titles printed from the list window: the titles of the list's
// query with the status boxes of the search, the company, and the totals.

#include "framework/RelatorioDataSet.h"
#include "platform/report/Report.h"

namespace talvo::finance::payables {

class RelatorioTitulosPagar : public report::Report {
public:
    explicit RelatorioTitulosPagar(db::DataSet* titulos);

    report::ImageComponent* ppImage1;
    report::Label* ppCheckBox1; // "Abertos"
    report::Label* ppCheckBox2; // "Liquidados"
    report::Label* ppCheckBox3; // "Vencidos"
    report::Label* ppCheckBox4; // "PagFor"
    report::Label* ppEmpresa;
    report::Label* ppNomeUsuario;

    // The four status boxes as the search had them, and the company's name.
    void defineFiltro(bool abertos, bool liquidados, bool vencidos, bool pagFor, const QString& empresa);
    // The user label and, once, the company logo (a listing prints without it rather
    // than not at all).
    void ppRelatorioBeforePrint(const QString& usuario, const std::function<QImage()>& logotipo);

private:
    framework::RelatorioDataSet dados_;
};

} // namespace talvo::finance::payables
