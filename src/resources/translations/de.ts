<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>AboutTalvoDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>language_display_name</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MyApp</name>
    <message>
        <source>Talvo cannot create its working folder:</source>
        <translation>Talvo kann seinen Arbeitsordner nicht anlegen:</translation>
    </message>
    <message>
        <source>Please check that your home folder is writable, then start Talvo again.</source>
        <translation>Bitte prüfen Sie, ob Ihr Benutzerordner beschreibbar ist, und starten Sie Talvo dann erneut.</translation>
    </message>
    <message>
        <source>Talvo starting... please wait...</source>
        <translation>Talvo startet … bitte warten …</translation>
    </message>
    <message>
        <source>Dictionary (*.json *.%1)</source>
        <translation>Wörterbuch (*.json *.%1)</translation>
    </message>
    <message>
        <source>Starting Talvo...</source>
        <translation>Talvo wird gestartet …</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>See website %1 to see release notes for earlier versions.</source>
        <translation>Die Versionshinweise früherer Versionen finden Sie auf der Website %1.</translation>
    </message>
    <message>
        <source>Release notes not found.</source>
        <translation>Keine Versionshinweise gefunden.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Behoben</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation>Veröffentlicht am:</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Das Update konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The download of the update failed. Please check your internet connection and try again later.</source>
        <translation>Das Herunterladen des Updates ist fehlgeschlagen. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update file could not be downloaded from the Talvo website.</source>
        <translation>Die Update-Datei konnte nicht von der Talvo-Website heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The downloaded update does not carry a valid Talvo signature, so it was not started. Please download the update from the Talvo website.</source>
        <translation>Das heruntergeladene Update trägt keine gültige Talvo-Signatur und wurde deshalb nicht gestartet. Bitte laden Sie das Update von der Talvo-Website herunter.</translation>
    </message>
    <message>
        <source>The Talvo website offered an update file without a usable name.</source>
        <translation>Die Talvo-Website hat eine Update-Datei ohne verwendbaren Namen angeboten.</translation>
    </message>
    <message>
        <source>The downloaded update holds no installer.</source>
        <translation>Das heruntergeladene Update enthält kein Installationsprogramm.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started.</source>
        <translation>Das Installationsprogramm des Updates konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>The last opened dictionary could not be found.</source>
        <translation>Das zuletzt geöffnete Wörterbuch wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Please select another dictionary to open.</source>
        <translation>Bitte wählen Sie ein anderes Wörterbuch zum Öffnen.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select dictionary to open</source>
        <translation>Wörterbuch zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>No dictionary</source>
        <translation>Kein Wörterbuch</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Updates are also available from our website.</source>
        <translation>Updates gibt es auch auf unserer Website.</translation>
    </message>
    <message>
        <source>Visit Talvo website</source>
        <translation>Talvo-Website besuchen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Don&apos;t update</source>
        <translation>Nicht aktualisieren</translation>
    </message>
    <message>
        <source>New Talvo™ available!</source>
        <translation>Neues Talvo™ verfügbar!</translation>
    </message>
    <message>
        <source>When downloading completes, installation should begin automatically. If a DMG archive opens, drag Talvo.app into your Applications folder.</source>
        <translation>Nach dem Herunterladen sollte die Installation von selbst beginnen. Wenn sich ein DMG-Archiv öffnet, ziehen Sie Talvo.app in Ihren Programme-Ordner.</translation>
    </message>
    <message>
        <source>When downloading completes, your current version will quit and updating will begin.</source>
        <translation>Nach dem Herunterladen wird Ihre jetzige Version beendet und die Aktualisierung beginnt.</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Updates werden heruntergeladen …</translation>
    </message>
    <message>
        <source>Please be patient if download appears to pause at any time; it should resume shortly.</source>
        <translation>Bitte haben Sie Geduld, wenn das Herunterladen zu stocken scheint; es geht gleich weiter.</translation>
    </message>
    <message>
        <source>Cancel update</source>
        <translation>Update abbrechen</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
