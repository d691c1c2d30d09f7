<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name>AboutTalvoDlg</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>language_display_name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyApp</name>
    <message>
        <source>Talvo cannot create its working folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check that your home folder is writable, then start Talvo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo starting... please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary (*.json *.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Talvo...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDlg</name>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See website %1 to see release notes for earlier versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of the update failed. Please check your internet connection and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update file could not be downloaded from the Talvo website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update does not carry a valid Talvo signature, so it was not started. Please download the update from the Talvo website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Talvo website offered an update file without a usable name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update holds no installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer of the update could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>The last opened dictionary could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select another dictionary to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dictionary to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Updates are also available from our website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Talvo website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Talvo™ available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When downloading completes, installation should begin automatically. If a DMG archive opens, drag Talvo.app into your Applications folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When downloading completes, your current version will quit and updating will begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please be patient if download appears to pause at any time; it should resume shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
