// Species, series and number of the header row from its order category. The
// detail editor's category exit calls one of the two operations after it has read
// the category's flags into NOTA_SERVICO_ELETRONICA and NFE_PRODUTOR_RURAL.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <utility>

namespace talvo::standalone_invoice {

namespace {

// Works out species, series and number for a note and writes them into the header row. One path
// reads the company's parameters and the NF-e number query, the other takes species and series
// straight from the category. Where numbers are counted here, the next one is the highest used in
// outgoing and incoming notes plus one, passed through RegraMilhao. That count takes no lock, so
// NumeroLivreNaGravacao checks the number again at save, under the lock, and replaces it if
// another note has it.
db::Field* campo(db::DataSet& d, const char* nome)
{
    return d.FieldByName(QString::fromLatin1(nome));
}

// Reads the first column of the first row without an empty test, so it suits queries that return a
// row in every case, such as a MAX or COUNT without grouping.
qint64 primeiroNumero(db::Query& q)
{
    q.Open();
    const qint64 n = q.Fields()[0]->AsLargeInt();
    q.Close();
    return n;
}

} // namespace

// Closes before setting the company, so the open reads the parameters of the company now selected.
// It has to run before any field of Q_Parametros is used.
void TF_Nota_Avulsa::abreParametros()
{
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("EMPRESA"))
        ->SetValue(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_Parametros->Open();
}

// Outgoing and incoming notes share one range. With 120 as the highest outgoing and 125 as the
// highest incoming number the result is 126, and with no notes at all it is 1. Gaps are not
// filled: after 1, 2 and 5 comes 6. Species is compared without regard to case, series exactly.
qint64 TF_Nota_Avulsa::proximoNumero(const QString& especie, const QString& serie)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG #4486*/ NVL(MAX(NUMERO), 0) + 1 PROXIMO"),
        QStringLiteral("  FROM (SELECT NOTA_SAIDA NUMERO FROM TALVO_MAT.NOTA_SAIDA"),
        QStringLiteral("         WHERE CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("           AND UPPER(ESPECIE) = UPPER(:ESPECIE)"),
        QStringLiteral("           AND SERIE = :SERIE"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA"),
        QStringLiteral("         WHERE CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("           AND ORIGEM IN ('D', 'F')"),
        QStringLiteral("           AND UPPER(ESPECIE) = UPPER(:ESPECIE)"),
        QStringLiteral("           AND SERIE = :SERIE)"),
    });
    q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.ParamByName(QStringLiteral("ESPECIE"))->SetAsString(especie);
    q.ParamByName(QStringLiteral("SERIE"))->SetAsString(serie);
    return primeiroNumero(q);
}

// Counts outgoing notes of species 'NF', in one series or in all of them. The incoming part is
// limited by company and origin only, whatever filtraSerie says: with 80 outgoing in the series
// and 95 incoming, the result is 96.
qint64 TF_Nota_Avulsa::proximoNumeroNF(bool filtraSerie, const QString& serie)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    QStringList linhas{
        QStringLiteral("SELECT /*PRG #4486*/ NVL(MAX(NUMERO), 0) + 1 PROXIMO"),
        QStringLiteral("  FROM (SELECT NOTA_SAIDA NUMERO FROM TALVO_MAT.NOTA_SAIDA"),
        QStringLiteral("         WHERE CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("           AND ESPECIE = 'NF'"),
    };
    // The series parameter exists only when this line is in the text, so the value is set further
    // down under the same condition.
    if (filtraSerie)
        linhas << QStringLiteral("           AND SERIE = :SERIE");
    linhas << QStringLiteral("        UNION ALL") << QStringLiteral("        SELECT NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA")
           << QStringLiteral("         WHERE CODIGO_EMPRESA = :EMPRESA") << QStringLiteral("           AND ORIGEM IN ('D', 'F'))");
    q.SQL().setLines(linhas);
    q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    if (filtraSerie)
        q.ParamByName(QStringLiteral("SERIE"))->SetAsString(serie);
    return primeiroNumero(q);
}

// Needs the row in insert or edit state and the editor's two category flags already read. A
// category with its own series settles all three values and returns early. Otherwise species and
// series come from the parameters, and the number from the first rule of step 5 that applies.
void TF_Nota_Avulsa::ValidarCategoria_ComValidacao()
{
    db::Query& nota = *Q_Nota_Saida;
    const TF_Nota_Avulsa_Detalhe& d = *F_Nota_Avulsa_Detalhe;
    const QVariant empresa = Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();

    // 1. The kind goes with the open: a category with its own series is asked for
    // its number with the kind of this note, never with the one of an earlier note.
    abreParametros();
    Q_NumeroNFe->Close();
    Q_NumeroNFe->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    Q_NumeroNFe->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        ->SetValue(campo(nota, "SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
    Q_NumeroNFe->ParamByName(QStringLiteral("TIPO"))->SetAsString(TipoNumeroNFe(d.NOTA_SERVICO_ELETRONICA, d.NFE_PRODUTOR_RURAL));
    Q_NumeroNFe->Open();

    // 2. A category with its own series.
    if (d.NOTA_SERVICO_ELETRONICA == 0 && Q_NumeroNFe->FieldByName(QStringLiteral("UTILIZA_SERIE_ESPECIFICA"))->AsInteger() == 1) {
        // The three values come from the same record, so number and series belong together. They
        // are copied before the close, and the return keeps the parameters from overwriting them.
        campo(nota, "ESPECIE")->SetValue(Q_NumeroNFe->FieldByName(QStringLiteral("ESPECIE_ESPECIFICA"))->Value());
        campo(nota, "SERIE")->SetValue(Q_NumeroNFe->FieldByName(QStringLiteral("SERIE_ESPECIFICA"))->Value());
        campo(nota, "NOTA_SAIDA")->SetValue(Q_NumeroNFe->FieldByName(QStringLiteral("NUMERO_NOTA"))->Value());
        Q_NumeroNFe->Close();
        return;
    }
    // Closed because step 5 may set the parameters again and reopen it.
    Q_NumeroNFe->Close();

    // 3. Species.
    const db::Field* especieParametros = Q_Parametros->FieldByName(QStringLiteral("ESPECIE"));
    const db::Field* seriePararametros = Q_Parametros->FieldByName(QStringLiteral("SERIE"));
    // A starting value: the branch with controlled numbering below writes the species once more,
    // to match the range it counted in.
    campo(nota, "ESPECIE")->SetValue(
        d.NOTA_SERVICO_ELETRONICA == 1 ? Q_Parametros->FieldByName(QStringLiteral("ESPECIE_NFSE"))->Value()
                                       : especieParametros->Value());

    // 4. Series from the parameters.
    const QString calculo = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    const QString ramo = frame::RamoAtividadeEmpresa(empresa.toDouble());
    if (SerieDosParametros(ramo, calculo, utiliza_nfe, tipo_ambiente)) {
        // A service note is let through without this series, as step 5 can give it SERIE_NFSE
        // instead.
        if (seriePararametros->IsNull() && d.NOTA_SERVICO_ELETRONICA == 0) {
            ui::MessageDlg(QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                          "Faturamento, para a empresa ")
                               + empresa.toString() + QStringLiteral("."),
                           ui::mtError, {ui::mbOK});
            ui::Abort();
        }
        campo(nota, "SERIE")->SetAsString(seriePararametros->AsString());
    }

    // 5. Number.
    if (utiliza_nfe == 1) {
        Q_NumeroNFe->ParamByName(QStringLiteral("TIPO"))->SetAsString(TipoNumeroNFe(d.NOTA_SERVICO_ELETRONICA, d.NFE_PRODUTOR_RURAL));
        Q_NumeroNFe->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
        // Declared before the open so that the query is closed on every way out, including a
        // failure while the fields are read. The next call then starts from a closed query.
        struct Fecha {
            db::Query& q;
            ~Fecha() { q.Close(); }
        } fecha{*Q_NumeroNFe};
        Q_NumeroNFe->Open();
        campo(nota, "NOTA_SAIDA")->SetValue(Q_NumeroNFe->FieldByName(QStringLiteral("NUMERO_NOTA"))->Value());
        campo(nota, "SERIE")->SetValue(d.NOTA_SERVICO_ELETRONICA == 1
                                           ? Q_Parametros->FieldByName(QStringLiteral("SERIE_NFSE"))->Value()
                                           : seriePararametros->Value());
    } else if (calculo == QLatin1String("METODO_A") || calculo == QLatin1String("METODO_I")) {
        // The insert event has already given the row this id from the sequence, so no count is
        // needed, and the check at save skips these two methods.
        campo(nota, "NOTA_SAIDA")->SetValue(campo(nota, "SEQUENCIAL_NOTA_SAIDA")->Value());
    } else if (Q_Parametros->FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA"))->AsInteger() != 0) {
        // The number is counted for the species and series of the parameters. Both are then
        // written to the row, so that the note lies in the range its number came from.
        campo(nota, "NOTA_SAIDA")
            ->SetAsLargeInt(RegraMilhao(proximoNumero(especieParametros->AsString(), seriePararametros->AsString())));
        campo(nota, "ESPECIE")->SetValue(especieParametros->Value());
        campo(nota, "SERIE")->SetValue(seriePararametros->Value());
    } else {
        // The filter decides which notes are counted. With series 1 at 40, series 2 at 55 and no
        // higher incoming number, a note of series 1 gets 41 with the filter and 56 without it.
        const QString ramoNota = frame::RamoAtividadeEmpresa(campo(nota, "CODIGO_EMPRESA")->AsFloat());
        const bool filtraSerie = ramoNota == QLatin1String("FRIG") || ramoNota == QLatin1String("SOAP") || calculo.isEmpty();
        campo(nota, "NOTA_SAIDA")->SetAsLargeInt(RegraMilhao(proximoNumeroNF(filtraSerie, seriePararametros->AsString())));
    }
}

// Takes series and species from the category without consulting the parameters. A category that is
// not found leaves both null.
void TF_Nota_Avulsa::ValidarCategoria_SemValidacao()
{
    db::Query& nota = *Q_Nota_Saida;
    db::Query categoria;
    categoria.SetDatabase(&frame::Data_Base());
    categoria.SQL().setLines({
        QStringLiteral("SELECT /*PRG #4486*/ SERIE, ESPECIE"),
        QStringLiteral("  FROM TALVO_VEN.CATEGORIA_PEDIDO"),
        QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
    });
    categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        ->SetValue(campo(nota, "SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
    categoria.Open();
    campo(nota, "SERIE")->SetValue(categoria.IsEmpty() ? QVariant() : categoria.FieldByName(QStringLiteral("SERIE"))->Value());
    campo(nota, "ESPECIE")->SetValue(categoria.IsEmpty() ? QVariant() : categoria.FieldByName(QStringLiteral("ESPECIE"))->Value());
    // Has to come last: species and series are read back from the row, where the two lines above
    // have just put them.
    campo(nota, "NOTA_SAIDA")
        ->SetAsLargeInt(RegraMilhao(proximoNumero(campo(nota, "ESPECIE")->AsString(), campo(nota, "SERIE")->AsString())));
}

// Guards against two users who were offered the same number. If both got 126 and the first has
// saved, the second finds one other note with 126 and takes 127, or what RegraMilhao makes of it.
void TF_Nota_Avulsa::NumeroLivreNaGravacao()
{
    db::Query& nota = *Q_Nota_Saida;
    // A note of NF-e takes a free number when it is closed, under the NF-e table's lock;
    // a number that is the note's own id is nobody else's.
    const QString calculo = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    if (nota.GetUpdateStatus() != db::usInserted || utiliza_nfe == 1 || calculo == QLatin1String("METODO_A")
        || calculo == QLatin1String("METODO_I"))
        return;
    // Locked before the count. Otherwise another session could store the same number between this
    // check and the end of the save.
    travaNumeracao();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG #4486*/ COUNT(1) FROM TALVO_MAT.NOTA_SAIDA"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA AND UPPER(ESPECIE) = UPPER(:ESPECIE) AND SERIE = :SERIE"),
        QStringLiteral("   AND NOTA_SAIDA = :NUMERO AND SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL"),
    });
    // The note's own id is excluded by the last condition, so a row already written by this save
    // does not count as a rival for its number.
    q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(campo(nota, "CODIGO_EMPRESA")->Value());
    q.ParamByName(QStringLiteral("ESPECIE"))->SetAsString(campo(nota, "ESPECIE")->AsString());
    q.ParamByName(QStringLiteral("SERIE"))->SetAsString(campo(nota, "SERIE")->AsString());
    q.ParamByName(QStringLiteral("NUMERO"))->SetAsFloat(campo(nota, "NOTA_SAIDA")->AsFloat());
    q.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(campo(nota, "SEQUENCIAL_NOTA_SAIDA")->AsFloat());
    // No other note has the number, so the one already shown to the user stays.
    if (primeiroNumero(q) == 0)
        return;
    const qint64 livre = RegraMilhao(proximoNumero(campo(nota, "ESPECIE")->AsString(), campo(nota, "SERIE")->AsString()));
    // The post's checks ran for this save: the free number goes into the row without them.
    struct Devolve {
        // The two exchanges in the initializer take the handlers off the list, and the destructor
        // puts them back even if Post throws. Without that, later saves would run with no checks
        // at all.
        db::Query& nota;
        db::DataSet::NotifyEvent antes, depois;
        ~Devolve()
        {
            nota.BeforePost = std::move(antes);
            nota.AfterPost = std::move(depois);
        }
    } devolve{nota, std::exchange(nota.BeforePost, nullptr), std::exchange(nota.AfterPost, nullptr)};
    // With the handler still in place, step 7 of the before-post event would bring back the stored
    // number once the row is in the table, and the free one would be lost.
    nota.Edit();
    campo(nota, "NOTA_SAIDA")->SetAsLargeInt(livre);
    nota.Post();
}

} // namespace talvo::standalone_invoice
