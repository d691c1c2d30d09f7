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
    <name>ContinueEditingDlg</name>
    <message>
        <source>Reconciling of versions will stop due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing will close due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current progress will be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds remaining:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlledFolderAccess</name>
    <message>
        <source>Starting Talvo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have &apos;Controlled folder access&apos; enabled on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo needs access to this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Talvo through &apos;Controlled folder access&apos; in &apos;Settings&apos; to avoid further errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then close and restart Talvo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue starting Talvo?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorMessageBox</name>
    <message>
        <source>Send error report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo Error Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending error report, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet connection or Talvo website unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &apos;Send error report&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExceptionHook</name>
    <message>
        <source>Error in Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred in Talvo and we don&apos;t know how it happened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you help us please with more information? What were you doing or trying to do when the error happened?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe the file, folder or network share is read-only?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have &apos;Controlled folder access (CFA)&apos; enabled and this folder is protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Talvo through &apos;Controlled folder access&apos; in &apos;Settings&apos; to avoid further errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then close and restart Talvo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot perform the requested task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot open the following folder or file:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraFolderDialog</name>
    <message>
        <source>An extra folder was found while opening this dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra folders were found while opening this dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder have been moved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These folders have been moved to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackBox</name>
    <message>
        <source>Talvo feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending feedback, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet Connection or Talvo Website Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &apos;Send feedback&apos;</source>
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
    <name>LastRunPrompts</name>
    <message>
        <source>Fatal error in Talvo the last time it was run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last time Talvo was running, an error occurred that caused it to crash (close unexpectedly). We don&apos;t know how it happened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you help us please with more information? What were you doing or trying to do just before it crashed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me when Talvo starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have an error report waiting to be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send us your report by clicking on the palette(highlight) tool icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click on &apos;Send Error Report&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a feedback report waiting to be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send us your report by clicking on the blue tool icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click on &apos;Send feedback&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadProgressDisplay</name>
    <message>
        <source>Opening dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>opening dictionary file:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel and discard all messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet access or Talvo website unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &apos;Save&apos; (below) to save your message and try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;STRONG&gt;How?&lt;/STRONG&gt; Click on the following icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide info</source>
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
    <name>ProgressDlg</name>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCreator</name>
    <message>
        <source>The dictionary name needs at least one letter or digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary id cannot name a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dictionary with this name already exists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectLoader</name>
    <message>
        <source>This dictionary cannot be opened now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may already be open with a version of Talvo older than 0.9.2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating sign files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting signs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot get read-write permission for this dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo will open this dictionary as read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will not be able to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe the file, folder or network share is read-only?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectLogo</name>
    <message>
        <source>The conversion of the logo took too long and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be converted into a logo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary logo cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary logo cannot be written in the dictionary folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;p&gt;Talvo closed unexpectedly and left some changes unsaved.&lt;/p&gt;&lt;p&gt;Do you want to save those changes now?&lt;/p&gt;&lt;/center&gt;</source>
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
        <source>Applying changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo reconciliation timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconciling of versions has stopped due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current progress has been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo edit timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing in Talvo has closed due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes were discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update Talvo to open this dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum version required:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a PELDA file and needs to be imported before opening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to import it now?</source>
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
        <source>Connection to dictionary lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary has been closed.</source>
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
    <name>ReportSending</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message has been saved - Try again when you are connected to the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the blue tool icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send successful!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveChangesDlg</name>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will delete a Sign from your dictionary.</source>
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
</context>
<context>
    <name>SessionLocks</name>
    <message>
        <source>Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is currently being edited by another user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs are being edited by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is currently locked against editing by another user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another dictionary is currently being merged with this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete merge before further editing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignFileWriter</name>
    <message>
        <source>Network access to dictionary lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close dictionary and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignImporter</name>
    <message>
        <source>Import signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs can only be imported into a dictionary open for editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a dictionary that signs can be imported from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all signs could be imported from:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignSaver</name>
    <message>
        <source>No dictionary is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign has no id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save did not end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign not saved</source>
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
    <name>TalvoDatabaseManager</name>
    <message>
        <source>Updating dictionary</source>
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
<context>
    <name>WebProjectUploadDlg</name>
    <message>
        <source>Dictionary was locked against updating by:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
