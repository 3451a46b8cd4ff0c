/*
 * Edits the video codec section of a SIP image: which video codecs a call offers and in what
 * order, plus the H263 and H264 frame sizes and payload types. The constructor wires each combo
 * box through AddListEdit so a user choice writes straight into the edited section, and
 * SetWidgetParameters binds the two images and loads every control from the edited one. Moving a
 * codec between the Available and Selected lists rewrites the whole stored code list from the
 * Selected list's rows. Every write ends in CheckChangedParameters, which compares the edited
 * section with the one as read and emits the result.
 */
#include "widget_sip_settings_codec.h"
#include "ui_widget_sip_settings_codec.h"

#include <QDebug>
#include <algorithm>

namespace {

// A stored codec code is its index here plus one, so code 2 is "H263+"; the lists and the writer
// both rely on this order.
const char *const CodecNames[] = {"H263", "H263+", "H264"}; // codes 1, 2, 3
// A combo box item index is the stored code less the first code, so stored 2 shows item 1,
// "352x288 (CIF)".
const QStringList H263FrameSizes = {"176x144 (QCIF)", "352x288 (CIF)"};  // codes 1, 2
const QStringList H264FrameSizes = {"320x240 (QVGA)", "640x480 (VGA)", "1280x720 (720p)"}; // codes 3, 4, 5
constexpr int FirstH263FrameSize = 1;
constexpr int FirstH264FrameSize = 3;
constexpr int FirstPayloadType = 96;
constexpr int PayloadTypeCount = 32;

// Builds the 32 payload type items "96" to "127"; item index plus 96 is the stored type, so item 5
// writes 101.
QStringList PayloadTypes()
{
    QStringList items;
    for (int type = FirstPayloadType; type < FirstPayloadType + PayloadTypeCount; ++type)
        items << QString::number(type);
    return items;
}

} // namespace

widget_sip_settings_codec::widget_sip_settings_codec(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_sip_settings_codec)
{
    ui->setupUi(this);
    FinishForm();
    // Only one video codec can be highlighted at a time, since the add and remove buttons move
    // just the first highlighted item.
    ui->listAvailableVideoCodecs->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->listSelectedVideoCodecs->setSelectionMode(QAbstractItemView::SingleSelection);
    // The audio codecs are fixed: their lists take no selection and their buttons stay disabled.
    ui->listAvailableAudioCodecs->setSelectionMode(QAbstractItemView::NoSelection);
    ui->listSelectedAudioCodecs->setSelectionMode(QAbstractItemView::NoSelection);
    ui->listSelectedAudioCodecs->addItems({"PCMU", "PCMA"});
    ui->btnAddAudioCodec->setEnabled(false);
    ui->btnRemoveAudioCodec->setEnabled(false);
    ui->cmbH263VideoFrameSize->addItems(H263FrameSizes);
    ui->cmbH263PPayloadType->addItems(PayloadTypes());
    ui->cmbH264VideoFrameSize->addItems(H264FrameSizes);
    ui->cmbH264PayloadType->addItems(PayloadTypes());

    AddListEdit(ui->cmbH263VideoFrameSize, FirstH263FrameSize, &Section::Set_SipSettingsCodec__H263VideoFrameSize,
                false);
    AddListEdit(ui->cmbH263PPayloadType, FirstPayloadType, &Section::Set_SipSettingsCodec__H263P_Payload_Type, false);
    AddListEdit(ui->cmbH264VideoFrameSize, FirstH264FrameSize, &Section::Set_SipSettingsCodec__H264VideoFrameSize,
                true);
    AddListEdit(ui->cmbH264PayloadType, FirstPayloadType, &Section::Set_SipSettingsCodec__H264_Payload_Type, true);
    AddEditConnection(ui->listAvailableVideoCodecs, SIGNAL(itemSelectionChanged()),
                      SLOT(OnlistAvailableVideoCodecs_itemSelectionChanged()));
    AddEditConnection(ui->listSelectedVideoCodecs, SIGNAL(itemSelectionChanged()),
                      SLOT(OnlistSelectedVideoCodecs_itemSelectionChanged()));
}

widget_sip_settings_codec::~widget_sip_settings_codec()
{
    delete ui;
}

void widget_sip_settings_codec::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                    uint32_t imageSize, uint32_t sectionBase)
{
    // Buttons and rows are turned back on first, so a panel left inert by an earlier call with
    // null images recovers when real images arrive.
    ui->btnAddVideoCodec->setEnabled(true);
    ui->btnRemoveVideoCodec->setEnabled(true);
    SetCodecRowsVisible(true, true);
    if (!editedImage && !imageAsRead) {
        MakeInert();
        return;
    }
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    // The H264 rows follow the edited image; the H263 rows always show.
    SetCodecRowsVisible(true, views.Edited()->Is_H264SettingsSupported());
    const LoadScope load(this);
    LoadCombos();
    LoadVideoLists();
}

// Disconnects the edit connections so no control writes into a section while no images are bound,
// then empties and disables the codec lists and hides every frame size and payload type row.
void widget_sip_settings_codec::MakeInert()
{
    DisconnectEdits();
    ui->listAvailableVideoCodecs->clear();
    ui->listSelectedVideoCodecs->clear();
    ui->btnAddVideoCodec->setEnabled(false);
    ui->btnRemoveVideoCodec->setEnabled(false);
    SetCodecRowsVisible(false, false);
}

void widget_sip_settings_codec::SetCodecRowsVisible(bool h263, bool h264)
{
    ui->lbl_H263VideoFrameSize->setVisible(h263);
    ui->cmbH263VideoFrameSize->setVisible(h263);
    ui->lbl_H263P_PayloadType->setVisible(h263);
    ui->cmbH263PPayloadType->setVisible(h263);
    ui->lbl_H264VideoFrameSize->setVisible(h264);
    ui->cmbH264VideoFrameSize->setVisible(h264);
    ui->lbl_H264_PayloadType->setVisible(h264);
    ui->cmbH264PayloadType->setVisible(h264);
}

// Each list's item index is the stored value less the value of its first item; a value no item
// stands for leaves the list without a selection, named.
void widget_sip_settings_codec::LoadCombos()
{
    const eeprom__section_sip_settings_codec *section = views.Edited();
    const auto selectFrameSize = [](QComboBox *list, uint8_t stored, int firstValue) {
        // The subtraction is taken as unsigned, so a stored value below the first code wraps to a
        // huge index: H263 stored 0 gives 0 - 1, which matches no item.
        SelectStored(list, uint32_t(stored - firstValue), StoredCodeWords(stored));
    };
    const auto selectPayloadType = [](QComboBox *list, uint8_t stored) {
        // Payload types are matched by their text, so any stored type outside 96 to 127 matches no
        // item.
        SelectStoredText(list, QString::number(stored));
    };
    selectFrameSize(ui->cmbH263VideoFrameSize, section->Get_SipSettingsCodec__H263VideoFrameSize(), FirstH263FrameSize);
    selectPayloadType(ui->cmbH263PPayloadType, section->Get_SipSettingsCodec__H263P_Payload_Type());
    // The H264 combo boxes are left untouched on images that do not support H264.
    if (section->Is_H264SettingsSupported()) {
        selectFrameSize(ui->cmbH264VideoFrameSize, section->Get_SipSettingsCodec__H264VideoFrameSize(),
                        FirstH264FrameSize);
        selectPayloadType(ui->cmbH264PayloadType, section->Get_SipSettingsCodec__H264_Payload_Type());
    }
}

void widget_sip_settings_codec::LoadVideoLists()
{
    // The codes come back in stored order with their count; unused slots stay zero.
    unsigned char codes[eeprom__section_sip_settings_codec::VIDEO_CODEC_SLOTS] = {};
    int count = 0;
    views.Edited()->Get_SipSettingsCodec__EnabledVideoCodecs(codes, &count);
    ui->listAvailableVideoCodecs->clear();
    ui->listSelectedVideoCodecs->clear();
    const unsigned char *used = codes + count;
    // Codes outside 1 to 3 are skipped. Stored {3, 1} fills Selected with "H264" then "H263".
    for (const unsigned char *code = codes; code != used; ++code)
        if (*code >= 1 && *code <= 3)
            ui->listSelectedVideoCodecs->addItem(CodecNames[*code - 1]);
    // Available holds each offered code missing from the stored list; with {3, 1} and H264
    // supported it gets "H263+". Without H264 support only codes 1 and 2 are offered, though a
    // stored 3 still shows in Selected.
    const unsigned char offered = views.Edited()->Is_H264SettingsSupported() ? 3 : 2;
    for (unsigned char code = 1; code <= offered; ++code)
        if (std::find(static_cast<const unsigned char *>(codes), used, code) == used)
            ui->listAvailableVideoCodecs->addItem(CodecNames[code - 1]);
    // Clears the current rows so neither list starts with a highlighted codec.
    ui->listAvailableVideoCodecs->setCurrentRow(-1);
    ui->listSelectedVideoCodecs->setCurrentRow(-1);
}

// A list without a selection keeps its stored value; the H264 lists count only on the models with H264.
void widget_sip_settings_codec::AddListEdit(QComboBox *list, int firstValue, void (Section::*write)(uint8_t),
                                            bool h264Only)
{
    const auto chosen = QOverload<int>::of(&QComboBox::currentIndexChanged);
    AddFieldEdit(list, chosen, [this, firstValue, write, h264Only](int item) {
        // An index of -1, as when a list has no selection, writes nothing; the change check still
        // runs.
        if (item >= 0 && (!h264Only || views.Edited()->Is_H264SettingsSupported()))
            (views.Edited()->*write)(uint8_t(item + firstValue));
        CheckChangedParameters();
    });
}

void widget_sip_settings_codec::on_btnAddVideoCodec_clicked()
{
    QListWidgetItem *codec = HighlightedCodec(ui->listAvailableVideoCodecs);
    if (!views.IsBound() || !codec)
        return;
    MoveCodec(codec, ui->listAvailableVideoCodecs, ui->listSelectedVideoCodecs,
              "ERROR IN widget_sip_settings_codec::on_btnAddVideoCodec_clicked()");
}

void widget_sip_settings_codec::on_btnRemoveVideoCodec_clicked()
{
    QListWidget *selected = ui->listSelectedVideoCodecs;
    QListWidgetItem *codec = HighlightedCodec(selected);
    if (!views.IsBound() || !codec)
        return;
    // Removing the last selected codec leaves no video codec, so the user must confirm before it
    // moves.
    if (selected->count() == 1
        && !ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                   tr("Video will be disabled during calls, do you want to continue?"), 2))
        return;
    MoveCodec(codec, selected, ui->listAvailableVideoCodecs,
              "ERROR IN widget_sip_settings_codec::on_btnRemoveVideoCodec_clicked()");
}

// The buttons act on what the list highlights: a Ctrl+press takes the highlight off the current
// item, which then moves no more.
QListWidgetItem *widget_sip_settings_codec::HighlightedCodec(const QListWidget *list)
{
    const QList<QListWidgetItem *> highlighted = list->selectedItems();
    return highlighted.isEmpty() ? nullptr : highlighted.first();
}

// To the end of the other list; the codes are written from the Selected list.
void widget_sip_settings_codec::MoveCodec(QListWidgetItem *codec, QListWidget *from, QListWidget *to,
                                          const char *errorLine)
{
    // Both lists' edit connections are cut while items are added and taken, so the
    // selection-change slots do not fire mid-move.
    DisconnectEdits(from);
    DisconnectEdits(to);
    to->addItem(codec->text());
    // takeItem hands the item back to the caller, and delete frees it; only its text was copied to
    // the other list.
    delete from->takeItem(from->row(codec));
    // Written after the move, so the stored codes match the Selected list as it now stands, in row
    // order.
    WriteSelectedCodecs(errorLine);
    ConnectEdits(from);
    ConnectEdits(to);
    CheckChangedParameters();
}

void widget_sip_settings_codec::WriteSelectedCodecs(const char *errorLine)
{
    unsigned char codes[eeprom__section_sip_settings_codec::VIDEO_CODEC_SLOTS] = {};
    int count = 0;
    // Stops once all slots are filled, so extra rows are never written.
    for (int row = 0; row < ui->listSelectedVideoCodecs->count() && count < int(sizeof codes); ++row) {
        const QString name = ui->listSelectedVideoCodecs->item(row)->text();
        const auto found = std::find_if(std::begin(CodecNames), std::end(CodecNames),
                                        [&](const char *codec) { return name == QLatin1String(codec); });
        // A row whose text is not a known codec name is logged with the caller's line and skipped,
        // so it does not consume a slot.
        if (found == std::end(CodecNames))
            qDebug() << errorLine;
        else
            codes[count++] = uint8_t(found - std::begin(CodecNames) + 1);
    }
    views.Edited()->Set_SipSettingsCodec__EnabledVideoCodecs(codes, count);
}

void widget_sip_settings_codec::OnlistAvailableVideoCodecs_itemSelectionChanged()
{
    // Only logs the current row; selection changes write nothing.
    qDebug() << "listAvailableVideoCodecs current row" << ui->listAvailableVideoCodecs->currentRow();
}

void widget_sip_settings_codec::OnlistSelectedVideoCodecs_itemSelectionChanged()
{
    qDebug() << "listSelectedVideoCodecs current row" << ui->listSelectedVideoCodecs->currentRow();
}

void widget_sip_settings_codec::CheckChangedParameters()
{
    const eeprom__section_sip_settings_codec *edited = views.Edited();
    const eeprom__section_sip_settings_codec *asRead = views.AsRead();
    bool changed = false;
    changed |= MarkChange(ui->cmbH263VideoFrameSize, edited->Get_SipSettingsCodec__H263VideoFrameSize()
                                                         != asRead->Get_SipSettingsCodec__H263VideoFrameSize());
    changed |= MarkChange(ui->cmbH263PPayloadType, edited->Get_SipSettingsCodec__H263P_Payload_Type()
                                                       != asRead->Get_SipSettingsCodec__H263P_Payload_Type());
    // The H264 fields count toward a change only where the edited image supports H264.
    if (edited->Is_H264SettingsSupported()) {
        changed |= MarkChange(ui->cmbH264VideoFrameSize, edited->Get_SipSettingsCodec__H264VideoFrameSize()
                                                             != asRead->Get_SipSettingsCodec__H264VideoFrameSize());
        changed |= MarkChange(ui->cmbH264PayloadType, edited->Get_SipSettingsCodec__H264_Payload_Type()
                                                          != asRead->Get_SipSettingsCodec__H264_Payload_Type());
    }
    unsigned char editedCodes[eeprom__section_sip_settings_codec::VIDEO_CODEC_SLOTS] = {};
    unsigned char readCodes[eeprom__section_sip_settings_codec::VIDEO_CODEC_SLOTS] = {};
    int editedCount = 0;
    int readCount = 0;
    edited->Get_SipSettingsCodec__EnabledVideoCodecs(editedCodes, &editedCount);
    asRead->Get_SipSettingsCodec__EnabledVideoCodecs(readCodes, &readCount);
    // The codes are compared in order, so reordering the same codecs also counts as a change. The
    // section is always reported valid.
    changed |= editedCount != readCount || !std::equal(editedCodes, editedCodes + editedCount, readCodes);
    emit EepromSection__SipCodecParametersChanged(changed, true);
}
