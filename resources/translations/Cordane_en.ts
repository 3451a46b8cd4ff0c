<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ActionPanel</name>
    <message>
        <source>  (Not Found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;QUELT DEVICE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;DEVICE NOT FOUND ON NETWORK&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIPTION:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookLinkPanel</name>
    <message>
        <source>Enter a username for the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device cannot store a character of this username</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter a username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device cannot store a character of this URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device cannot store a character of this description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device cannot store a character of this password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookPanel</name>
    <message>
        <source>Address book is full!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookSipPanel</name>
    <message>
        <source>The device cannot store a character of this description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device cannot store a character of this SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutenticateUserPage</name>
    <message>
        <source>&lt;b&gt;Installer Authentication&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login to the Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessing Quelt Cloud...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validated Credentials, loading site details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validated credentials, site details loaded, press next to continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered an invalid username or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOADING INFO FROM ZQ CLOUD ERROR %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupDeviceTable</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW VERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupFileChoice</name>
    <message>
        <source>Quelt System Backup Files (*.sbkq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save System Backup File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>The backup file could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen file is the program&apos;s temporary file %1: choose another name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be written to the temporary file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be written to the temporary file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonPanelOptionsDialog</name>
    <message>
        <source>Call Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a Button..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANNOT ADD MORE THAN %1 DEVICES TO ONE BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected Button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON EXT. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON INT. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INT. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXT. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify Another Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudHttpExchange</name>
    <message>
        <source>no answer from %1 within %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTeskCalibrationPage</name>
    <message>
        <source>Quelt Darov Audio Calibration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...lower value = better audio calibration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Call</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceListText</name>
    <message>
        <source>  (Not Found)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoorPanelChoiceLists</name>
    <message>
        <source>VERY LOW (MAX 150  Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW (MAX 250  Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIUM (MAX 500  Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH (MAX 800  Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERY HIGH (MAX 3000 Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO VOLUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (COMBINED)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoorPanelOptionsDialog</name>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Users Table is empty (at least one user is required) do you want to create a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE, SET GATEWAY IP ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE, SET DNS IP ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading Settings (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditsAtClose</name>
    <message>
        <source>The device settings has been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some values are not valid: the changes cannot be applied until they are corrected. Do you want to discard your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinalPage</name>
    <message>
        <source>&lt;b&gt;Ready to connect to the Quelt Cloud!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By pressing &apos;Finish&apos; all the devices in this site will be linked to Quelt Cloud, please don&apos;t close the program during this process</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form_CascadeModeAdvanced__ChangeRingingTime</name>
    <message>
        <source>Edit Calling Time (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change For This Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change For All Stages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GENLIB</name>
    <message>
        <source>Apt No. cannot be blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apt No. contains forbidden characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apt No. can&apos;t start with a &apos;0&apos;, please update fw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apt No. must be 1 to 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apt No. already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name must be at 1 to 31 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsertSiteInfoPage</name>
    <message>
        <source>&lt;b&gt;Enter Site Information&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill both fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Name (*):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City (*):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP Code (*):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address (*):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntercomGeneralFields</name>
    <message>
        <source>Ring Tone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOPIC LEN MUST BE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>This wizard will help you to link the devices of this site to the Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoomReport</name>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as ODT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODT Files (*.odt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Quelt Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETWORK CARDS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICES DETECTED:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fw Ver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Devices Global Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovering Quelt Devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORDANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATING...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lblZqCloudConnectionStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(OFFLINE MODE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Changes To Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BETA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lblNewQueltCordaneSoftwareAvailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Firmware Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore System Backup         </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>op1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>op2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Site Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link/Relink All Devices To Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Device Global Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Devices To Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink All Devices From Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset One Or More Device To Factory Defaults         </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Device Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download from Quelt Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy One Or More Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update One Or More Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create System Backup      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All System (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Devices (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cordane - New version available (click here to download)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected From Quelt Cloud!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected To Quelt Cloud!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unlink from the Quelt Cloud?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Update Files (*.tgz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, and this program will be closed, are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address of the PC&apos;s network card must be set to 172.20.0.1 for device firmware updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset all devices to factory settings? (All the settings will be lost)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices correctly updated with the new settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred while updating the device settings, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Creation Backup... 
Device : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Backup completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Restore Backup... 
Device : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System restored from backup completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Please not turn off any devices or close this program!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Report (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s recommended to remake a backup of the system since you&apos;ve replaced one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices detected, try changing the network settings in application preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Quelt Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Devices List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID and/or IP and/or Description, please change these values, release the devices and repeat the discovery procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more devices have old firmware, please update the firmware before continuing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE NOT YET INITIALIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO DOOR PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO INTERCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O MODULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO INTERCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device settings cannot be changed from here while in OFFLINE MODE, please open the device property window instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncorrect Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncorrect Device IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description too long, it will be trunked (Max lenght is 31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description contains characters that the device cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For use this feature you must select/change the ip of network interface with: 172.20.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Upgrade device : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file corrupted, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but you cannot restore the backup on this/these device/s Bilo because your bootloader version is not updated. Please contact the customer service!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged file, try again or contact the customer service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during the backup creation on Bilo devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while restore backup on %1 device is ongoing, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The procedure will be interrupted because %1 is connected to Quelt Cloud. Please disconnect the device/s to use this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during the backup restoring process on the device  %1! Please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INIT ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR READING DEVICE EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General error, please try again..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageConflictsPage</name>
    <message>
        <source>(Not Connected to ZqCloud)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Site/s&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices coming from one or more sites or not yet connected to the ZqCloud founds, please choose a unique site for all devices, or create a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Of Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked to Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, choose an options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move (or keep if already connected to) all devices to this existing site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all devices from the original site/s, and create a new site for all devices (this will disconnect any app from devices)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a site to view details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Zip Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Street:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Read Source Device...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialogFrame</name>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading Settings (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputChoiceLists</name>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputTestGate</name>
    <message>
        <source>Please save device changes before test relay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelRemoteDeviceList</name>
    <message>
        <source>  (Not Found)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Per ulteriori dettagli e note legali, consulta la schermata &quot;about&quot; su Quelt Cordane


Inizializzazione..</source>
        <translation>For more details and legal notices, see the &quot;about&quot; screen on Quelt Cordane


Initialization..</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO INTERCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO DOOR PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O MODULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO INTERCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN DEVICE TYPE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueltCloudClient</name>
    <message>
        <source>Verified Credentials!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Username Or Password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet Connection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Login General Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Upload Started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Operation Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: General Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Timeout Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: No Internet Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Wrong Credentials Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Wrong Device Code Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueltDeviceConfigFile</name>
    <message>
        <source>Error Creating File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad File Length or Corrupted File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Device Configuration File (*.zqc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueltFtpClient</name>
    <message>
        <source>Writing Settings..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Settings..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueltNetwork</name>
    <message>
        <source>Saving Settings..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device/s on the network aren&apos;t available for backup. Please update all the device/s with last firmware version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General error during the procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid restore file, firmware update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name %1, firmware update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General error during the update procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...
Device: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some devices failed the procedure.&lt;br&gt;See the log file for know which devices have problems:&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Device(s) completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Device(s) completed with warning!
The following device(s) was not updated: 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE NOT FOUND ON CHECKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR READING DEVICE EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are one or more door panels with an old firmware version, please update before continuing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more devices currently have the SIP client enabled, please disable the SIP client before linking devices to the Quelt Cloud or update device firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device MODEL NOT FOUND!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading Device EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device yet disconnected from Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUELT CLOUD CLIENT UNKNOWN ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Unlinked From the Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing Device EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading File On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing File On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All devices were already disconnected from the Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled By The User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices Correctly Unlinked From the Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Data to Quelt Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cloud Server Response General Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site is now linked to the Quelt Cloud!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR WRITING DEVICE EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR WRITING DEVICE FILE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR READING FILE 1 ZQPemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR READING FILE 2 ZQPemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No already initialized Quelt Devices detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while retrieve value of global parameters (step 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while retrieve value of global parameters (step 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was occurred while setting parameter DEVICE_DESCRIPTION %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was occurred while setting parameter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy of devices completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site settings have been found on the Quelt Cloud, to maintain the correct operation please relink the device to the cloud.
Press YES for Relink Site to Quelt Cloud otherwise will start the Unlink procedure (Fail this procedure may Nubrio App not working correctly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading Device FLASH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Quelt Devices Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are one or more unitialized devices detected, initialize it? (Uninitialized devices can&apos;t be used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID, IP and/or Description, please disable the offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are one or more uninitialized devices, please disable offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many devices: no configuration address is left for the device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was occurred while initialing device (can&apos;t set Device CONF IP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID, IP and/or Description, please change the IP address of your PC&apos;s network card to 172.20.0.1 and then repeat the discovery process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are one or more uninitialized devices on the system, please change the IP address of your PC&apos;s network card to 172.20.0.1 and then repeat the discovery process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are one or more devices that are in a different subnet and cannot be reached, please change the ip address of your PC&apos;s network card to 172.20.0.1 and then repeat the discovery process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of the &apos;Cordane&apos; is available. Please download the latest version from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are one or more devices with an old firmware, please disable the offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID and/or IP and/or Description, please disable the offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Settings..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response to command GET_DEVICE_MODEL not received from device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown device model %1 reported by device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response to command GET_FW_VERSION not received from device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response to command GET_SUBMODEL not received from device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response to command GET_DEVICE_IP not received from device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response to command GET_DEVICE_DESCRIPTION_%1 not received from device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred while reading the devices eeprom, please repeat the discovery process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred while reading the devices eeprom 2, please repeat the discovery process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRMWARE UPDATE FAILED: FAILURE ENTERING BOOT MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Uploading Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAIT...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRMWARE UPDATE FAILED: check if selected file is valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update has been successfully completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The devices present into the selected backup not corresponding with this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting All Devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 66</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 67</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 68</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR DELETING (34)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR DELETING (33)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more devices are still connected to the Quelt Cloud, devices have to be disconnected before reset, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet Connection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Error Occurred While Contacting the Quelt Cloud Server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device(s) correctly resetted to factory settings, please repeat discovery procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want continue to restore backup (YES) or do you want abort all (NO)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Site Report..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I cannot access to file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Creation Completed!
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on Device id: %1
Description: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be upgrade with FW Version : %1, are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while contacting device (ID %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Communicating with quelt cloud server (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Source Device...

Remain about  %1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Devices...

Remain about  %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing Devices (%1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free device ID is left for the new device (Device MAC:%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free IP address is left for the new device (Device MAC:%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new devices were not set up. The preference &quot;%1&quot; cannot be used: %2. Correct it in the Preferences, then search for the devices again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wizard__LinkSiteToQueltCloud</name>
    <message>
        <source>Link Site To Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>eeprom_section__video_quality_settings</name>
    <message>
        <source>VERY LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERY HIGH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_QueltPDFReport</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Intercoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Repeater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Please insert the options you want show into the installation report&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital call panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiegand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lurvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Intercoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Noise attenuation&lt;br&gt; - Keep Alive&lt;br&gt; - Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Languages&lt;br&gt; - UI Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_app_preferences</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS FOR NEW DEVICES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Description Prefix for New Door Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Description Prefix for New Intercoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Description Prefix for New I/O Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default First ID for New Devices (Between 2 and 59999)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default First IP Address for New Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Subnet for New Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway for New Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Primary DNS for New Devices (Can be blank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Secondary DNS for New Devices (Can be blank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Language for New Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETWORK SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the program decide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>net_card_model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ip_address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subnet_mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gateway_ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(DHCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Now Disconnected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To connect to the site we suggest to use a LAN </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection instead of WiFi in order to avoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any possible device disconnection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADVANCED SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work in OFFLINE Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept Connections from Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enter OFFLINE MODE please close and then reopen this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To exit OFFLINE MODE please close and then reopen this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is below 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same as the gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number up to 65533</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_backup_choose_on_application_startup</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore All System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Specific Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore All System (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Specific Devices (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_backup_system</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;SELECT THE PATH OF YOUR BACKUP FILE &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;AND PRESS &amp;quot;CREATE&amp;quot; BUTTON&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create System Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_backup_viewer</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select (.sbkq) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;DEVICE(s) INSIDE THIS BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_audio_intercom</name>
    <message>
        <source>Intercom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE, SET DNS IP ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE, SET GATEWAY IP ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_intercom</name>
    <message>
        <source>Intercom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Recall With Mic Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KARDEL SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable KARDEL Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERCOMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAMERAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BINDING CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LABEL_BINDING_CODE_LEN_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE, SET GATEWAY IP ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE, SET DNS IP ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_intercom_kebo</name>
    <message>
        <source>Intercom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQDorr BUS SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videophone Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Recall With Mic Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Cameras:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Local:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KARDEL SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable KARDEL Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERCOMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAMERAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEB PAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BINDING CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LABEL_BINDING_CODE_LEN_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_intercom_kenu</name>
    <message>
        <source>Intercom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Recall With Mic Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Cameras:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Local:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KARDEL SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable KARDEL Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS_BOOKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERCOMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAMERAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEB PAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THERMOSTAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BINDING CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LABEL_BINDING_CODE_LEN_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEATING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOLING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_io_module_bilo</name>
    <message>
        <source>I/O Module Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LURVANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_ip_interface_tarm</name>
    <message>
        <source>Tarm settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pado</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL MATCHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbl_IdentifyButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercoms called by button X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP
HTTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pafe</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL MATCHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbl_IdentifyButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercoms called by button X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP
HTTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pava</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL MATCHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbl_IdentifyButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercoms called by button X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pemo</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BELL BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Apt. No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAT_ID_WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME SCREEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP
HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit these settings, please disable wiegand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note. Some apartment numbers begin with 0, to use the coded access keep 0 pressed for 2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_change_global_params</name>
    <message>
        <source>Device Global Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation Max Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringing Max Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICES GLOBAL PARAMETERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply All Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices Date And Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Devices Time And Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This PC Date And Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices Date And Time Updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices Global Parameters Updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_copy_device_setting</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;SELECT THE MODEL OF YOUR DEVICE YOU WANT TO COPY:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Select the device you want to copy&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;SELECT SOURCE DEVICE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;WHAT DO YOU WANT TO COPY?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:7pt;&quot;&gt;Remember this procedure will copy the general settings as: GATEWAY IP, SUBNET, DNS...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringtone Repeater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostat Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostat Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiegand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;WHICH DEVICE DO YOU WANT TO COPY ON?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected x devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the video quality of:&lt;br&gt; - Lan Voip Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt; - Monitor Quelt&lt;br&gt; - Wan voip client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the levels of:&lt;br&gt; - Microphone&lt;br&gt; - LoudSpeaker&lt;br&gt; - RingtoneVolume&lt;br&gt; - Max ringing time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the camera settings:&lt;br&gt; - Default camera id&lt;br&gt; - Aux camera&lt;br&gt; - Aux camera name&lt;br&gt; - Advanced camera settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Noise attenuation&lt;br&gt; - Keep Alive&lt;br&gt; - Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Home Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt; - Ring tone id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt; - Ringing max time&lt;br&gt; - Noise Att.&lt;br&gt; - Privacy Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device isn&apos;t available because has old version that not support this feature.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected 0 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade the software with a version greater:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pado/Pemo than 2.1.3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Mesk than 1.2.x
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Mavo than 1.0.x
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Corv than 1.0.x
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pasu than 1.0.x
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Kenu than 1.3.x
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected %1 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature isn&apos;t available for this device! Because the target device must have the same version of the source device,or this device isn&apos;t available because has old version that not support this feature.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_login</name>
    <message>
        <source>QueltCloud Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGIN INTO QUELT CLOUD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login into Quelt Cloud..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_replace_device</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select (.sbkq) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE DEVICE YOU WANT TO REPLACE FROM BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE DEVICE YOU WANT TO REPLACE :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt System Backup Files (*.sbkq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select any device
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select only one device
 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_report_filter</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the filter that you want use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From IP to IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From ID to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filter that you&apos;ve selected will cancel, are you sure?
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_reset_one_or_more_devices</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET ONE OR MORE DEVICE TO FACTORY DEFAULTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the device you want to reset to factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset these devices? All settings will be lost</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_restore_one_or_more_devices</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select (.sbkq) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE DEVICE YOU WANT TO RESTORE FROM BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt System Backup Files (*.sbkq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait ...      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_restore_system_backup</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PLEASE SELECT THE FILE OF YOUR BACKUP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> SYSTEM FILE AND PRESS RESTORE BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File (.sbkq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore System Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_update_multi_devices</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW for Pado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW for Pemo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW for Corv:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW for Mesk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW for Mavo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW for Kenu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW for Bilo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz; *.hex;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form_update_one_or_more_devices</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;PLEASE SELECT THE MODEL YOU WANT UPDATE:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Device(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz; *.hex;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_access_codes_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCESS CODES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD/EDIT ACCESS CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay To Trig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: the access codes cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code can contain digits only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Codes must be at least 3 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code must be 3 - 6 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW CODES!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Access Codes Table?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__accept_incoming_call_close_conversation_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INCOMING CALL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONVERSATION IN PROGRESS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO ACCEPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__call_apt_id_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Apt. No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAT_ID_WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__call_apt_idx_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate button pressure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON EXT. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON INT. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__disabled_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__enable_disable_privacy_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__reject_incoming_call_close_conversation_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INCOMING CALL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONVERSATION IN PROGRESS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO REJECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__send_dtmf_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send DTMF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Available Only During SIP Call)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__send_message_to_tessaly_logger_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Logger 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Logger 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Logger 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Logger 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__start_camera_recall_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Panel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__start_intercom_call_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercom:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__start_sip_call_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP ID To Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__start_sip_direct_call_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Direct IP To Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP / IP:PORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__trig_current_door_panel_relay_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of the current door panel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__trig_local_relay_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action__trig_remote_relay_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay name seems to be wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Relay:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_action_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Local Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Remote Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Current Door Panel Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Camera Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Call To Intercom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start SIP (Voip) Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Privacy Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send DTMF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept Call / Close Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject Call / Close Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Apt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start SIP (Voip) Direct IP Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMON (QUELT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIRD PARTY (SIP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action file not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices with onboard relays available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No door stations available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No intercoms available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type a message to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR NO OTHER ACTIONS AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Action (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS BOOK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD/EDIT ELEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Door Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt Intercom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output on Quelt Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP (Voip) Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP (Voip) Device (Direct IP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Not Found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Output Name Changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;QUELT DEVICE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;DEVICE NOT FOUND ON NETWORK&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIPTION:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE:  DOOR PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE:  INTERCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;OUTPUT NAME CHANGED&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT ID:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT NAME:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENT OUTPUT NAME:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;SIP DEVICE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP ID:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP IP AND PORT:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;RTSP CAMERA PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP CAMERA URL:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP CAMERA DESCRIPTION:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP CAMERA AUTHENTICATION ENABLED:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;WEB PAGE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEB PAGE URL:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEB PAGE DESCRIPTION:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEB PAGE AUTHENTICATION ENABLED:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;LOCAL OUTPUT PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete address book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry of type %1: cannot be edited here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_local_output</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All outputs already added</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_quelt_device_single_output</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Select A Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select An Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Quelt devices available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All outputs already added</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_quelt_door_panel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Door Panels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All door panels already added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Quelt door panels available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_quelt_intercom</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All intercoms already added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Quelt intercoms available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_rtsp_camera</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_sip_device</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP ID To Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_sip_device_direct</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Direct IP To Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP / IP:PORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_web_page</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_address_book__small_ui</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD/EDIT ELEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_advanced_camera_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAMERA SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take care changing these values! 
(Remember to make a &apos;TEST VIDEO CALL&apos; from the monitor to check the new settings)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_advanced_network_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEEP ALIVE SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep alive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device to ping IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE_TO_PING_IP_WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check devices connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast to Quelt Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Device IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take care changing these values! Changing settings to invalid values may cause communications problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_apartments_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREATE APARTMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apt. No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APARTMENTS TABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit settings, please select one apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofill From Intercoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINKED INTERCOMS AND SIP DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Intercoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apt. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the apartments cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no SIP call target can be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cascade calling cannot be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercom Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Intercoms Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartment ID (or Name) already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete apartment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no cascade record for this apartment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW APARTMENTS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add at least one intercom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Apartments Table?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No intercoms found on this site, cannot do autofill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Apartments Table will be deleted, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Apartments Table is full: %1 intercoms were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add more than %1 devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_concierge_server_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVER SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_device_input_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use as &quot;Local Bell&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR INPUT, MODEL NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_device_output_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses / Ringtone Repeater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse/s Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate remote device output together with local output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remotize Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Device found, cannot enable relay remotization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_device_outputs_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1 Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RELAY1_TIME_LABEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1 Pulses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1 Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Relay 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2 Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RELAY2_TIME_LABEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2 Pulses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2 Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Relay 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Call After Relay Activated Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate remote device relays together with local relays:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remotize Relay 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Relay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remotize Relay 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Device found, cannot enable relay remotization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay %1 Pulse/s Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay %1 Closing Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay %1 Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Relay %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATCH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_door_panel_cascade_settings</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade Ringing Time (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zq App:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sip Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring. Time (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAGES  -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_door_panel_common_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO QUALITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Quelt Monitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To LAN Voip Client:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To WAN Voip Client:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEVELS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassurance Tone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudspeaker:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOICE ANNUNCIATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1 Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2 Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR 5559 Model not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR 5560 Model not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_door_panel_pado_pemo_common_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO QUALITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Quelt Monitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To LAN Voip Client:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To WAN Voip Client:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEVELS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassurance Tone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudspeaker:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTERNAL CAMERA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOICE ANNUNCIATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1 Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2 Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE POT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUILT-IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Panel Model Not Detected 0900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Panel Model Not Detected 0901</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN DEVICE 123456</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_door_panel_sip_call_settings</name>
    <message>
        <source>Sip Call Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call SIP ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct IP SIP Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires the SIP client enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_filter_id_to_id</name>
    <message>
        <source>Insert Filter From Id To Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>example: 50-205</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_filter_ip_to_ip</name>
    <message>
        <source>Insert Filter From Ip To Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>example: 192.168.1.20-192.168.1.35</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_filter_range</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_filter_select_devices</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filter that you&apos;ve insert isn&apos;t correct, please check it
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O Devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_http_server_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP SERVER SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HTTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Listen Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>__80_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Outputs Control Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Timeout (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>url__</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>url_are_not_unique_warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 Trig URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 Trig URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 1 Read Status URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output 2 Read Status URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 1 Read Status URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 2 Read Status URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL MUST BE DIFFERENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL MUST START WITH &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL MUST BE DIFFERENT: %1 HOLDS %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_ip_interface_tarm_advanced_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP PORT:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_lurvane_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Devices added on Door Panels Address Book and Services List will be available to be contacted by Nubrio App)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOOR PANELS ADDRESS BOOK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Door Panels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICES LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Select A Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select An Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No door stations available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All door stations already added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All outputs already added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Book is full, cannot add other door stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services List is full, cannot add other outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_options_base</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 2 WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE GATEWAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model_name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIPTION WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GATEWAY IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GATEWAY WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dns2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP USED BY ANOTHER DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>255.255.255.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE MODEL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;DEVICETYPE&gt; OPTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBNET MASK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW VERSION:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE DESCRIPTION:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HW VERSION:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 1 WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBNET WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Description 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM_OR_SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTDOOR PANEL SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERCOM SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O MODULE SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARM SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply All Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, and this program will be closed, are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit this setting please update the firmware on the device to the latest version (This feature is not available with the current firmware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address of the PC&apos;s network card must be set to 172.20.0.1 for device firmware updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Updating Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Changed (Apply these settings to the device from main window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Correctly Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE MODEL NOT FOUND    ERR 56</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember to repeat the &apos;Link to Quelt Cloud&apos; process to update the site information on the cloud when you finish editing all device settings (Failure to do this may result in the Nubrio App not working correctly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID USED BY ANOTHER DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCR. CANNOT BE EMPTY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCR. USED BY ANOTHER DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBNET MASK NOT VALID!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP NOT VALID, INSERT A VALID ADDRESS OR KEEP BLANK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, and this program will be closed, are you sure to continue?

The changes not applied will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, are you sure to continue?

The changes not applied will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCR. HAS A CHARACTER NOT ALLOWED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_rfid_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD/EDIT TAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay To Trig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program via intercom reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: the tags cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site code too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User code too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site code contains forbidden characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User code contains forbidden characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag ID not valid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag ID already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tag ID detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW TAGS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Tags Table?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_ringtone_repeater_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RINGTONE REPEATER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Activation             Relay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Activation             Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Relay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Device Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device has no outputs onboard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Device found, cannot enable remote ringtone repeater</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_rtsp_server_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP SERVER SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable RTSP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Listen Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>554</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP Video Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable RTSP Keep Alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Keep Alive Timeout (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codec_used_by_device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Url:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stream_url</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_settings_panel</name>
    <message>
        <source>Value %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit this setting please update the firmware on the device to the latest version (This feature is not available with the current firmware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_sip_settings_base</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SIP Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLIENT SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auth. Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server SIP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg. Expiry Time (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local SIP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP Audio Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP Video Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Registration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_sip_settings_codec</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO CODEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H263 Frame Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H263+  Payload Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H264 Frame Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H264  Payload Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO CODEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video will be disabled during calls, do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_sip_settings_dtmf</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC2833</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Relay 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Relay 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Camera:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_tarm_calibration</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOOR ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUS IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHONE ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUS OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Calling Phone Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Calling Door Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing answer from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calling ZQTesk device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_tarm_video_quality</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO QUALITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over WAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown level %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_users_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERS TABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofill From Apartments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD/EDIT USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: the users cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW USER!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User description already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User description cannot be blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every user ID from 1 to %1 is in use: no new user can be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All ACCESS CODES and RFID KEYS linked with this user will be deleted. Do you want to continue? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Users Table? All ACCESS CODES and RFID KEYS will also be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Users Table, Access Codes Table and RFID Keys Table will be deleted, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Apartments Table is empty, please create at least one apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Users Table is full: %1 users were left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_wiegand_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIEGAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26 BIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>34 BIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig Local Relay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_zq_cloud_settings</name>
    <message>
        <source>QUELT CLOUD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lblQueltCloudStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink from Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qr_code_img</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qr_code_text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create QR Code PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICE 1 (UDP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Local Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zq Server IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zq Server Listen Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICE 2 (TCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Local Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>59000 - 59500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked to the Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Linked to the Quelt Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save QR Code PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelt QR Code (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR Code PDF could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unlink from the Quelt Cloud?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlinking from Quelt Cloud...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WRONG PORT(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE DIFFERENT PORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widget_zqhalv_settings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQHalv SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO MODE:    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUS IN MODE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
