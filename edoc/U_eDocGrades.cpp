#include "edoc/U_eDocGrades.h"

#include "platform/dataaware/CxGrid.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace talvo::edoc {

namespace {

class GradeDaLista : public GradeSelecao {
public:
    GradeDaLista(dataaware::TcxGridDBTableView* v, db::Query* q, const char* chave, bool comReentrega)
        : v_(v), q_(q), chave_(chave), comReentrega_(comReentrega)
    {
    }
    int linhas() const override { return q_->Active() ? v_->RowCount() : 0; }
    int sel(int linha) const override { return valor(linha, "SEL").toInt(); }
    void definirSel(int linha, int valor) override
    {
        if (!q_->Locate(QString::fromLatin1(chave_), this->valor(linha, chave_)))
            return;
        q_->Edit();
        q_->FieldByName(QStringLiteral("SEL"))->SetAsInteger(valor);
        q_->Post();
    }
    int idNotaFiscal(int linha) const override { return valor(linha, chave_).toInt(); }
    bool reentrega(int linha) const override
    {
        return comReentrega_ && valor(linha, "REENTREGA").toString() == QLatin1String("Sim");
    }

private:
    QVariant valor(int linha, const char* campo) const
    {
        return v_->RowValue(linha, v_->GetColumnByFieldName(QString::fromLatin1(campo))->Index());
    }
    dataaware::TcxGridDBTableView* v_;
    db::Query* q_;
    const char* chave_;
    bool comReentrega_;
};

} // namespace

std::unique_ptr<GradeSelecao> gradeDaLista(dataaware::TcxGridDBTableView* grade, db::Query* lista, const char* chave,
                                           bool comReentrega)
{
    return std::make_unique<GradeDaLista>(grade, lista, chave, comReentrega);
}

std::vector<dataaware::ColumnSpec> colunasComMarca(const std::vector<std::pair<const char*, QString>>& campos)
{
    using dataaware::ColumnSpec;
    std::vector<ColumnSpec> colunas;
    ColumnSpec marca{QStringLiteral("SEL"), QString(), {}, false, true};
    marca.valueChecked = QStringLiteral("1");
    marca.valueUnchecked = QStringLiteral("0");
    colunas.push_back(marca);
    for (const auto& [campo, titulo] : campos)
        colunas.push_back(ColumnSpec{QString::fromLatin1(campo), titulo, {}, true});
    return colunas;
}

} // namespace talvo::edoc
