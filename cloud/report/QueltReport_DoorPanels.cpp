/*
 * Writes a Device element for each of the four door-panel models. Each Write_Device__ entry point
 * supplies a static DoorPanelLayout holding the image size, the section base addresses and a
 * member pointer to that model's specific-settings writer. Write_DoorPanelDevice walks the common
 * sections in a fixed order. It calls through the member pointer inside SpecificSettings, and uses
 * the model and firmware version to choose which optional blocks appear. A zero address in the
 * layout means the model has no such element. The SIP address book and the access block read their
 * tables through the file manager.
 */
#include "QueltReport.h"

#include "QueltDevice_FileManager.h"
#include "eeprom__base.h"
#include "eeprom__section_rfid_reader_settings.h"
#include "genlib_sipaddressbook.h"
#include "genlib_tablerows.h"
#include "genlib_apartments.h"

#include <QXmlStreamWriter>

// What a door-panel Device element holds, by model.
struct QueltReport::DoorPanelLayout
{
    // Pafe and Pava count as newer panels, which skip the firmware checks that Pado and Pemo go
    // through.
    enum Model { Pafe, Pava, Pado, Pemo };

    Model model;
    uint32_t imageSize;
    uint32_t input1;
    uint32_t input2;
    uint32_t outputs;
    uint32_t sipClient;
    uint32_t sipCodec;        // 0: no codec element
    uint32_t camera;          // 0: no camera element
    uint32_t network;
    uint32_t rtsp;            // 0: no RTSP element
    uint32_t http;
    uint32_t rfidReader;
    // Write_DoorPanelDevice calls this right after opening SpecificSettings and before the inputs.
    void (QueltReport::*specificSettings)(const unsigned char *, const QueltDevice_FileManager *);
};

namespace {
// These bases are the same for every model. The cloud SIP section and the DTMF section are read at
// fixed addresses for all four models, while the Wiegand base is used only for Pemo.
const uint32_t CLOUD_SIP_BASE = 0x17B0;
const uint32_t SIP_DTMF_BASE = 0x2650;
const uint32_t PEMO_WIEGAND_BASE = 0x3400;
// The range is inclusive at both ends, so 0x80 and 0xFE count as high while 0x7F and 0xFF do not.
const uint8_t SUBMODEL_HIGH_FIRST = 0x80;
const uint8_t SUBMODEL_HIGH_LAST = 0xFE;

bool IsSubmodelCodeHigh(const eeprom__base &view)
{
    const uint8_t submodel = view.Get_BaseSettings__Submodel();
    return submodel >= SUBMODEL_HIGH_FIRST && submodel <= SUBMODEL_HIGH_LAST;
}
}

void QueltReport::Write_Device__Pafe(const unsigned char *image, const QueltDevice_FileManager *files)
{
    // Aggregate initialisation is positional, so the values follow the field order: model, size,
    // input1, input2, outputs, sipClient, sipCodec, camera, network, rtsp, http, rfidReader,
    // writer.
    static const DoorPanelLayout layout = {DoorPanelLayout::Pafe, 0x20000, 0x4100, 0x4180, 0x4400, 0x3700, 0x2820, 0x1780, 0x2900,
                                  0x3D00, 0x3E80, 0x3E00, &QueltReport::Write_SpecificSettings__Pafe};
    Write_DoorPanelDevice(image, files, layout);
}

void QueltReport::Write_Device__Pava(const unsigned char *image, const QueltDevice_FileManager *files)
{
    // Zeros for the codec, camera and RTSP addresses drop those three elements from Pava's output.
    static const DoorPanelLayout layout = {DoorPanelLayout::Pava, 0x20000, 0x4100, 0x4180, 0x4400, 0x3700, 0, 0, 0x2900,
                                  0, 0x3E80, 0x3E00, &QueltReport::Write_SpecificSettings__Pava};
    Write_DoorPanelDevice(image, files, layout);
}

void QueltReport::Write_Device__Pado(const unsigned char *image, const QueltDevice_FileManager *files)
{
    // Pado matches Pafe except for the smaller image size and the outputs base.
    static const DoorPanelLayout layout = {DoorPanelLayout::Pado, 0x8000, 0x4100, 0x4180, 0x1600, 0x3700, 0x2820, 0x1780, 0x2900,
                                  0x3D00, 0x3E80, 0x3E00, &QueltReport::Write_SpecificSettings__Pado};
    Write_DoorPanelDevice(image, files, layout);
}

void QueltReport::Write_Device__Pemo(const unsigned char *image, const QueltDevice_FileManager *files)
{
    // Pemo always writes RTSP in its own branch, so its rtsp field is used even though other
    // models treat that field as optional.
    static const DoorPanelLayout layout = {DoorPanelLayout::Pemo, 0x8000, 0x3500, 0x3580, 0x1600, 0x2A00, 0x2820, 0x1780, 0x490,
                                  0x3000, 0x3180, 0x2800, &QueltReport::Write_SpecificSettings__Pemo};
    Write_DoorPanelDevice(image, files, layout);
}

// SpecificSettings is opened before the model writer runs and stays open through every later
// block. The two closing Write_End calls close SpecificSettings first and then Device.
void QueltReport::Write_DoorPanelDevice(const unsigned char *image, const QueltDevice_FileManager *files,
                                        const DoorPanelLayout &layout)
{
    const DeviceVersion version = VersionOf(image);
    const uint32_t size = layout.imageSize;
    const bool newerPanel = layout.model == DoorPanelLayout::Pafe || layout.model == DoorPanelLayout::Pava;

    Write_Start(QStringLiteral("Device"));
    Write_BaseSettings(image, size);
    Write_Start(QStringLiteral("SpecificSettings"));
    (this->*layout.specificSettings)(image, files);

    // Pafe and Pava always get the Inputs block. Pado and Pemo get it only from firmware 2.4.0,
    // and a comment otherwise.
    if (newerPanel || version.AtLeast(2, 4, 0))
        Write_InputsBlock(image, size, layout.input1, layout.input2);
    else
        Write_Comment(QStringLiteral("NUOVI SETTAGGI INGRESSI INTRODOTTI IN VERSIONE 2.4.0 NON SUPPORTATI IN QUESTA "
                                     "VERSIONE FW"));
    Write_Outputs(image, size, layout.outputs);
    Write_Sip(image, size, CLOUD_SIP_BASE);
    Write_DoorPanelSipAccount(image, files, layout, version);
    if (layout.camera)
        Write_AdvancedCameraSettings(image, size, layout.camera);
    Write_AdvancedNetworkSettings(image, size, layout.network);

    // Pemo writes RTSP, HTTP and Wiegand ahead of an access block that includes access codes. The
    // other models write their optional access block first, without codes, and then RTSP and HTTP.
    if (layout.model == DoorPanelLayout::Pemo) {
        Write_RtspServerSettings(image, size, layout.rtsp);
        Write_HttpServerSettings(image, size, layout.http);
        Write_WiegandSettings(image, size, PEMO_WIEGAND_BASE);
        Write_AccessBlock(image, size, layout.rfidReader, files, true);
    } else {
        // The access block needs both a qualifying firmware and a submodel byte from 0x80 to 0xFE.
        // For example, Pado 2.2.0 with submodel 0x10 gets no access block.
        const bool accessFirmware = newerPanel || version.AtLeast(2, 2, 0);
        if (accessFirmware && IsSubmodelCodeHigh(eeprom__base(Writable(image), size)))
            Write_AccessBlock(image, size, layout.rfidReader, files, false);
        if (layout.rtsp)
            Write_RtspServerSettings(image, size, layout.rtsp);
        Write_HttpServerSettings(image, size, layout.http);
    }
    Write_End();
    Write_End();
}

void QueltReport::Write_DoorPanelSipAccount(const unsigned char *image, const QueltDevice_FileManager *files,
                                            const DoorPanelLayout &layout, const DeviceVersion &version)
{
    // Pado and Pemo below firmware 2.1.2 write only a comment, so no SipAccounts element appears
    // for them.
    if (layout.model == DoorPanelLayout::Pado && !version.AtLeast(2, 1, 2)) {
        Write_Comment(QStringLiteral("DOPPIO CLIENT SIP NON PRESENTE IN QUESTA VEERSIONE FW"));
        return;
    }
    if (layout.model == DoorPanelLayout::Pemo && !version.AtLeast(2, 1, 2)) {
        Write_Comment(QStringLiteral("DOPPIO CLIENT SIP NON PRESENTE IN QUESTA VERSIONE FW"));
        return;
    }
    // The address book runs inside the SipAccount element, after the codec. Pemo builds its book
    // from two table files, with row counts taken from each table's row size.
    Write_SipAccount(image, layout.imageSize, layout.sipClient, SIP_DTMF_BASE, layout.sipCodec, [&] {
        switch (layout.model) {
        case DoorPanelLayout::Pafe:
            Write_SipAddressBook__Pafe(image);
            break;
        case DoorPanelLayout::Pava:
            Write_SipAddressBook__Pava(image);
            break;
        case DoorPanelLayout::Pado:
            Write_SipAddressBook__Pado(image);
            break;
        case DoorPanelLayout::Pemo: {
            const FileRows apartments = TableRows(files, QStringLiteral("apartments_table"));
            const FileRows sip = TableRows(files, QStringLiteral("sip_address_book_table"));
            Write_SipAddressBook__Pemo(image, apartments.rows, apartments.Count(GENLIB_APARTMENTS_ROW_SIZE), sip.rows,
                                       sip.Count(GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE));
            break;
        }
        }
    });
}

// Only one account, with Id 1, is written. The codec is skipped when codecBase is 0, and the
// address book is skipped when the function is empty; the intercoms pass {} for it.
void QueltReport::Write_SipAccount(const unsigned char *image, uint32_t size, uint32_t sipBase, uint32_t dtmfBase,
                                   uint32_t codecBase, const std::function<void()> &addressBook)
{
    Write_Start(QStringLiteral("SipAccounts"));
    Write_Start(QStringLiteral("SipAccount"));
    Write_Parameter(QStringLiteral("Id"), QStringLiteral("1"));
    Write_SipClientSettings(image, size, sipBase);
    Write_SipDtmfSettings(image, size, dtmfBase);
    if (codecBase)
        Write_SipCodecSettings(image, size, codecBase);
    if (addressBook)
        addressBook();
    Write_End();
    Write_End();
}

// The two bases are written as Input Id 1 and Id 2, in the order given.
void QueltReport::Write_InputsBlock(const unsigned char *image, uint32_t size, uint32_t input1, uint32_t input2)
{
    Write_Start(QStringLiteral("Inputs"));
    const uint32_t bases[2] = {input1, input2};
    for (uint32_t i = 0; i < 2; ++i) {
        Write_Start(QStringLiteral("Input"));
        Write_Parameter(QStringLiteral("Id"), Number(i + 1));
        Write_Input(image, size, bases[i]);
        Write_End();
    }
    Write_End();
}

// Output order is users, then Rfid holding ReaderSettings followed by the keys, then access codes
// only when withCodes is true. The reader settings come from the image at rfidBase, while users,
// tags and codes come from table files.
void QueltReport::Write_AccessBlock(const unsigned char *image, uint32_t size, uint32_t rfidBase,
                                    const QueltDevice_FileManager *files, bool withCodes)
{
    const FileRows users = TableRows(files, QStringLiteral("users_table"));
    const FileRows tags = TableRows(files, QStringLiteral("rfid_tags_table"));
    const eeprom__section_rfid_reader_settings reader(Writable(image), size, rfidBase);

    Write_Users(users.rows, users.Count(GENLIB_USERS_ROW_SIZE));
    Write_Start(QStringLiteral("Rfid"));
    Write_Start(QStringLiteral("ReaderSettings"));
    Write_Parameter(QStringLiteral("Enabled"), YesNo(reader.Get_RfidReaderSettings__Enabled()));
    Write_Parameter(QStringLiteral("NumberOfBytesPerKey"), Number(reader.Get_RfidReaderSettings__NumberOfBytesPerKey()));
    Write_End();
    Write_RfidKeys(tags.rows, tags.Count(GENLIB_RFID_TAGS_ROW_SIZE));
    Write_End();
    if (withCodes) {
        const FileRows codes = TableRows(files, QStringLiteral("access_codes_table"));
        Write_AccessCodes(codes.rows, codes.Count(GENLIB_ACCESS_CODES_ROW_SIZE));
    }
}
