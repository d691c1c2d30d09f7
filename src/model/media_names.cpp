/*
 * Classifies media file names and rewrites them. Videos and pictures are told apart by their
 * lower-cased extension, looked up in sets built once from the two extension tables; GIFs are
 * decided by their frame count. The name functions split a path at its last slash and split the
 * stem at its extension dot. They then clean the stem, keep or replace an "_id" suffix holding the
 * owner's id, or shorten the name to file-system limits, renaming the file through CheckedFiles
 * when asked.
 */
#include "model/media_names.h"

#include "core/checked_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

namespace MediaNames {

namespace {

const QString idMarker = QStringLiteral("_id");

// Extensions of files played as videos, compared with a lower-cased extension.
const char *const videoExtensionTexts[] = {
    ".mp4", ".264", ".3g2", ".3gp", ".3gp2", ".3gpp", ".3gpp2", ".3mm", ".3p2", ".60d", ".787",
    ".aaf", ".aep", ".aepx", ".aet", ".aetx", ".ajp", ".amv", ".amx", ".arf", ".asf", ".asx",
    ".avb", ".avd", ".avi", ".avs", ".axm", ".bdm", ".bdmv", ".bik", ".bin", ".bix", ".bmk", ".box",
    ".bs4", ".bsf", ".byu", ".camproj", ".camrec", ".clpi", ".cmmp", ".cmmtpl", ".cmproj", ".cmrec",
    ".cpi", ".cvc", ".d2v", ".d3v", ".dat", ".dav", ".dce", ".dck", ".ddat", ".dif", ".dir",
    ".divx", ".dlx", ".dmb", ".dmsm", ".dmsm3d", ".dmss", ".dnc", ".dpg", ".dream", ".dsy", ".dv",
    ".dv-avi", ".dv4", ".dvdmedia", ".dvr-ms", ".dvx", ".dxr", ".dzm", ".dzp", ".dzt", ".evo",
    ".eye", ".f4p", ".f4v", ".fbr", ".fbz", ".fcp", ".flc", ".flh", ".fli", ".flv", ".flx", ".gl",
    ".grasp", ".gts", ".gvi", ".gvp", ".h264", ".hdmov", ".hkm", ".ifo", ".imovieproj",
    ".imovieproject", ".iva", ".ivf", ".ivr", ".ivs", ".izz", ".izzy", ".jts", ".lsf", ".lsx",
    ".m15", ".m1pg", ".m1v", ".m21", ".m2a", ".m2p", ".m2t", ".m2ts", ".m2v", ".m4e", ".m4u",
    ".m4v", ".m75", ".meta", ".mgv", ".mj2", ".mjp", ".mjpg", ".mkv", ".mmv", ".mnv", ".mod",
    ".modd", ".moff", ".moi", ".moov", ".mov", ".movie", ".mp21", ".mp2v", ".mp4v", ".mpe", ".mpeg",
    ".mpeg4", ".mpf", ".mpg", ".mpg2", ".mpgindex", ".mpl", ".mpls", ".mpsub", ".mpv", ".mpv2",
    ".mqv", ".msdvd", ".msh", ".mswmm", ".mts", ".mtv", ".mvb", ".mvc", ".mvd", ".mve", ".mvp",
    ".mxf", ".mys", ".ncor", ".nsv", ".nuv", ".nvc", ".ogm", ".ogv", ".ogx", ".osp", ".par", ".pds",
    ".pgi", ".piv", ".playlist", ".pmf", ".prel", ".pro", ".prproj", ".psh", ".pssd", ".pva",
    ".pvr", ".pxv", ".qt", ".qtch", ".qtl", ".qtm", ".qtz", ".r3d", ".rcproject", ".rdb", ".rec",
    ".rm", ".rmd", ".rmp", ".rms", ".rmvb", ".roq", ".rp", ".rts", ".rum", ".rv", ".sbk", ".sbt",
    ".scm", ".scn", ".sec", ".seq", ".sfvidcap", ".smi", ".smil", ".smk", ".sml", ".smv", ".spl",
    ".srt", ".ssm", ".str", ".stx", ".svi", ".swf", ".swi", ".swt", ".tda3mt", ".tivo", ".tix",
    ".tod", ".tp", ".tp0", ".tpd", ".tpr", ".trp", ".ts", ".tvs", ".vc1", ".vcpf", ".vcr", ".vcv",
    ".vdo", ".vdr", ".veg", ".vem", ".vf", ".vfw", ".vfz", ".vgz", ".vid", ".viewlet", ".viv",
    ".vivo", ".vlab", ".vob", ".vp3", ".vp6", ".vp7", ".vpj", ".vro", ".vs4", ".vse", ".vsp",
    ".w32", ".wcp", ".webm", ".wlmp", ".wm", ".wmd", ".wmmp", ".wmv", ".wmx", ".wp3", ".wpl",
    ".wtv", ".wvx", ".xfl", ".xvid", ".yuv", ".zm1", ".zm2", ".zm3", ".zmv",
};

// Extensions of files shown as pictures, compared the same way.
const char *const pictureExtensionTexts[] = {
    ".png", ".jpeg", ".gif", ".001", ".2bp", ".411", ".8pbs", ".8xi", ".abm", ".acr", ".adc",
    ".afx", ".agif", ".agp", ".aic", ".ais", ".albm", ".apd", ".apm", ".apng", ".arr", ".art",
    ".artwork", ".arw", ".asw", ".avatar", ".awd", ".blkrt", ".blz", ".bm2", ".bmc", ".bmf", ".bmp",
    ".brk", ".brt", ".c4", ".cal", ".cals", ".cam", ".can", ".cd5", ".cdc", ".cdg", ".ce", ".cimg",
    ".cin", ".cit", ".cpc", ".cpd", ".cpg", ".cps", ".cpt", ".cpx", ".cr2", ".crw", ".csf", ".ct",
    ".cut", ".dcm", ".dcr", ".dcx", ".ddb", ".dds", ".dib", ".djv", ".djvu", ".dng", ".dpx", ".dt2",
    ".dtw", ".dvl", ".ecw", ".erf", ".exr", ".fac", ".face", ".fal", ".fax", ".fbm", ".fil",
    ".fits", ".fpg", ".fpx", ".frm", ".gbr", ".gfb", ".gih", ".gim", ".gmbck", ".gp4", ".gpd",
    ".gro", ".grob", ".gry", ".heic", ".hdp", ".hdr", ".hf", ".hpi", ".hr", ".hrf", ".ic1", ".ic2",
    ".ic3", ".ica", ".icb", ".icn", ".icon", ".ilbm", ".img", ".imj", ".info", ".ink", ".int",
    ".ipx", ".itc2", ".ithmb", ".ivr", ".j", ".j2c", ".j2k", ".jas", ".jb2", ".jbf", ".jbig",
    ".jbmp", ".jbr", ".jfi", ".jfif", ".jia", ".jif", ".jiff", ".jng", ".jp2", ".jpc", ".jpd",
    ".jpe", ".jpf", ".jpg", ".jps", ".jpx", ".jtf", ".jwl", ".jxr", ".kdc", ".kdk", ".kfx", ".kic",
    ".kodak", ".kpg", ".lbm", ".mac", ".mat", ".max", ".mbm", ".mcs", ".mef", ".met", ".mic",
    ".mip", ".mix", ".mng", ".mnr", ".mos", ".mpf", ".mrb", ".mrw", ".msk", ".msp", ".ncd", ".ncr",
    ".nct", ".nef", ".neo", ".nrw", ".odi", ".omf", ".orf", ".ota", ".otb", ".oti", ".pac", ".pal",
    ".pap", ".pat", ".pbm", ".pc1", ".pc2", ".pc3", ".pcd", ".pcx", ".pdd", ".pdn", ".pe4", ".pef",
    ".pfr", ".pgm", ".pi1", ".pi2", ".pi3", ".pi4", ".pi5", ".pi6", ".pic", ".picnc", ".pict",
    ".pictclipping", ".pix", ".pm", ".pm3", ".pmg", ".pni", ".pnm", ".pnt", ".pntg", ".pov", ".pp4",
    ".pp5", ".ppf", ".ppm", ".prw", ".psb", ".psd", ".psf", ".psp", ".pspbrush", ".pspimage",
    ".ptg", ".ptx", ".pvr", ".pwp", ".px", ".pxm", ".pxr", ".pzp", ".qif", ".qti", ".qtif", ".raf",
    ".ras", ".raw", ".rgb", ".ric", ".rif", ".riff", ".rix", ".rle", ".rsb", ".rsr", ".rw2",
    ".s2mv", ".sar", ".scg", ".sci", ".scp", ".sct", ".scu", ".sdr", ".sff", ".sfw", ".sgi", ".shg",
    ".sid", ".sig", ".sim", ".skitch", ".sld", ".smp", ".spc", ".spe", ".spiff", ".spp", ".spr",
    ".spu", ".sr", ".sr2", ".srf", ".ste", ".sumo", ".sun", ".suniff", ".sup", ".sva", ".svg",
    ".t2b", ".taac", ".tb0", ".tex", ".tg4", ".tga", ".thm", ".thumb", ".tif", ".tiff", ".tjp",
    ".tn1", ".tn2", ".tn3", ".tny", ".tpi", ".trif", ".u", ".ufo", ".urt", ".v", ".vda", ".vff",
    ".vic", ".viff", ".vna", ".vss", ".vst", ".wb1", ".wbc", ".wbd", ".wbm", ".wbmp", ".wbz",
    ".wdp", ".web", ".wi", ".wic", ".wmp", ".wvl", ".x3f", ".xbm", ".xcf", ".xpm", ".xwd", ".y",
    ".yuv", ".zif",
};

// Converts a table of Latin-1 texts into a list whose size comes from the array type.
template <std::size_t N>
QStringList toList(const char *const (&texts)[N])
{
    QStringList list;
    list.reserve(N);
    for (const char *text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

const QSet<QString> &videoSet()
{
    // The set is built on first use from the list, which is itself built once, and later calls
    // share it.
    static const QSet<QString> set(video_extensions().cbegin(), video_extensions().cend());
    return set;
}

const QSet<QString> &pictureSet()
{
    static const QSet<QString> set(picture_extensions().cbegin(), picture_extensions().cend());
    return set;
}

// Folder and file name of a path, split at the last "/".
struct SplitPath
{
    QString folder; // empty when the path has no folder part
    QString fileName;
};

SplitPath splitPath(const QString &path)
{
    // The folder keeps its trailing slash: "a/b.mp4" splits into "a/" and "b.mp4", so folder plus
    // name gives the path back.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), path};
    return {path.left(slash + 1), path.mid(slash + 1)};
}

QString joinPath(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty())
        return fileName;
    // A slash is added only when it is missing, so both "a" and "a/" join with "b" to give "a/b".
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}

// The first `count` characters (code points, not UTF-16 units) of a text.
QString leftChars(const QString &text, qsizetype count)
{
    // Counting code points keeps a surrogate pair whole, so an emoji counts as one character.
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() <= count)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), count);
}

qsizetype charCount(const QString &text)
{
    return text.toUcs4().size();
}

// The longest file name a file system takes, in bytes of UTF-8.
constexpr qsizetype kMaxNameBytes = 255;

qsizetype utf8Size(const QString &text)
{
    return text.toUtf8().size();
}

// The longest start of `text` whose UTF-8 form has at most `bytes` bytes;
// a character is never split.
QString leftBytes(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    for (const char32_t c : text.toUcs4()) {
        // The byte size comes from the code point. A code point beyond U+FFFF takes four bytes but
        // two UTF-16 units, which is why end then steps by two. For example, "aé" limited to 2
        // bytes keeps only "a".
        const qsizetype size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (used + size > bytes)
            break;
        used += size;
        end += c >= 0x10000 ? 2 : 1;
    }
    return text.left(end);
}

// Characters that never stay in a cleaned media name.
const QString unsafeCharacters = QStringLiteral("\\/'\"`<>|{}[]*?~^+=;:#$%&@");

QString cleanName(QString name)
{
    // Separators become spaces first so that simplified() trims them and folds runs:
    // "my__sign-.v2" becomes "my sign v2" and then "my-sign-v2".
    for (const QChar separator : {QLatin1Char('_'), QLatin1Char('-'), QLatin1Char('.'), QLatin1Char(',')})
        name.replace(separator, QLatin1Char(' '));
    name = name.simplified().replace(QLatin1Char(' '), QLatin1Char('-'));
    // Removal comes after the hyphens are put in, so "a & b" becomes "a--b".
    name.removeIf([](QChar c) { return unsafeCharacters.contains(c); });
    return name;
}

// Reads a text made only of decimal digits.
} // namespace

SplitName splitExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    qsizetype firstNonDot = 0;
    while (firstNonDot < fileName.size() && fileName.at(firstNonDot) == QLatin1Char('.'))
        ++firstNonDot;
    // A dot only at the start, or only among leading dots, marks no extension: ".hidden" and "..x"
    // are whole stems. "a.b.mp4" splits into "a.b" and ".mp4", and "name." has the extension ".".
    if (dot <= 0 || dot < firstNonDot)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot)};
}

QString lowerExtension(const QString &path)
{
    return splitExtension(splitPath(path).fileName).extension.toLower();
}

QString sanitizePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const SplitPath parts = splitPath(path);
    const SplitName name = splitExtension(parts.fileName);
    QString stem = name.stem;
    QString idPart;
    // What follows the last "_id" is kept out of cleaning, so "my sign_id12.mp4" becomes
    // "my-sign_id12.mp4" rather than "my-sign-id12.mp4".
    const qsizetype marker = stem.lastIndexOf(idMarker);
    if (marker >= 0)
        idPart = stem.mid(marker + idMarker.size());
    // A bare trailing "_id" has no id part and is cleaned with the rest: "x_id" becomes "x-id".
    if (!idPart.isEmpty())
        stem.remove(idMarker + idPart);
    QString fileName = cleanName(stem);
    if (!idPart.isEmpty())
        fileName += idMarker + idPart;
    return QDir::cleanPath(joinPath(parts.folder, fileName + name.extension));
}

QString checkFilepathLength(const QString &path, bool update)
{
    const SplitPath parts = splitPath(path);
    const SplitName name = splitExtension(parts.fileName);
    // A name whose stem is within 100 characters and whose full name is within 255 UTF-8 bytes
    // comes back as it is, and the file is not touched.
    if (charCount(name.stem) <= 100 && utf8Size(parts.fileName) <= kMaxNameBytes)
        return path;
    // The name is cut before a single "_id", so that the owner's id stays.
    const qsizetype marker = name.stem.count(idMarker) == 1 ? name.stem.indexOf(idMarker) : name.stem.size();
    QString head = name.stem.left(marker);
    const QString tail = name.stem.mid(marker) + name.extension;
    // A stem of over 100 characters has its head cut to 82, then the head is cut further until
    // head and tail fit 255 bytes. For 115 "x" plus "_id7" with ".mp4", the tail "_id7.mp4" stays
    // and the head keeps 82 "x".
    if (charCount(name.stem) > 100)
        head = leftChars(head, 82);
    head = leftBytes(head, kMaxNameBytes - utf8Size(tail));
    const QString stem = head + name.stem.mid(marker);
    const QString shortened = joinPath(parts.folder, stem + name.extension);
    // The file lies in a media folder: the rename is checked below the
    // dictionary folder that holds it.
    if (update && !CheckedFiles::rename(QFileInfo(parts.folder).path(), path, shortened))
        return path;
    // A failed rename has already returned the old path, the name the file still has.
    return shortened;
}

QString joinFilenameId(const QString &fileName, const QString &id)
{
    const SplitPath parts = splitPath(fileName);
    const SplitName name = splitExtension(parts.fileName);
    // Only the file name is looked at: a folder named with "_id" stays whole.
    QString stem = name.stem;
    // Only the last "_id" and what follows it are replaced: "a/b_id3.mp4" with 7 gives
    // "a/b_id7.mp4", and "a/b.mp4" gains "_id7" before its extension.
    const qsizetype marker = stem.lastIndexOf(idMarker);
    if (marker >= 0)
        stem.truncate(marker);
    return parts.folder + stem + idMarker + id + name.extension;
}

QString joinFilenameId(const QString &fileName, qint64 id)
{
    return joinFilenameId(fileName, QString::number(id));
}

const QStringList &mediaFolders()
{
    static const QStringList folders{QStringLiteral("_signs"), QStringLiteral("_sentences"),
                                     QStringLiteral("_extra_videos"), QStringLiteral("_extra_pictures")};
    return folders;
}

QString extraMediaFolder(const QString &storedPath)
{
    QString clean = storedPath;
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // section(-2, -2) is the name of the folder holding the file, with or without the leading
    // underscore: old\extra_pictures\p.png gives _extra_pictures.
    const QString folder = clean.section(QLatin1Char('/'), -2, -2);
    if (folder == QLatin1String("_extra_pictures") || folder == QLatin1String("extra_pictures"))
        return QStringLiteral("_extra_pictures");
    if (folder == QLatin1String("_extra_videos") || folder == QLatin1String("extra_videos"))
        return QStringLiteral("_extra_videos");
    // With no known folder the file's kind decides, so a one-frame GIF goes to pictures and a GIF
    // of several frames to videos.
    return isPicture(clean) ? QStringLiteral("_extra_pictures") : QStringLiteral("_extra_videos");
}

int gifFrameCount(const QString &path)
{
    // Read as a GIF only: a file of other content is never handed to another
    // reader (an SVG reader would load what the document names).
    QImageReader reader(path, "gif");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    // imageCount reports -1 on an error, which is clamped to 0, so an unreadable GIF is neither a
    // video nor a picture below.
    return qMax(0, reader.imageCount());
}

bool isVideo(const QString &path)
{
    const QString extension = lowerExtension(path);
    if (videoSet().contains(extension))
        return true;
    // A GIF counts as a video only when it has more than one frame.
    return extension == QLatin1String(".gif") && gifFrameCount(path) > 1;
}

bool isPicture(const QString &path)
{
    const QString extension = lowerExtension(path);
    // An extension found in both tables, such as ".yuv", makes the file both a video and a
    // picture.
    if (extension == QLatin1String(".gif"))
        return gifFrameCount(path) == 1;
    return pictureSet().contains(extension);
}

bool isMediaFileName(const QString &fileName)
{
    const QString extension = lowerExtension(fileName);
    // Files of the dictionary itself are never media, whatever the extension tables hold.
    static const QStringList dictionaryFiles{QStringLiteral(".json"), QStringLiteral(".lock"), QStringLiteral(".user")};
    if (splitExtension(fileName).stem.isEmpty() || dictionaryFiles.contains(extension))
        return false;
    // Here a GIF is accepted by its name alone, without reading its frames.
    return extension == QLatin1String(".gif") || videoSet().contains(extension) || pictureSet().contains(extension);
}

bool isMediaFileOrOldCopy(const QString &fileName)
{
    const QLatin1String old(".old");
    // An ".old" copy is judged by the name before that ending: "clip.mp4.old" counts as
    // "clip.mp4".
    if (fileName.endsWith(old))
        return isMediaFileName(fileName.chopped(old.size()));
    return isMediaFileName(fileName);
}

const QStringList &video_extensions()
{
    static const QStringList list = toList(videoExtensionTexts);
    return list;
}

const QStringList &picture_extensions()
{
    static const QStringList list = toList(pictureExtensionTexts);
    return list;
}

const QStringList &media_extensions()
{
    // Videos come first, then pictures, so an extension found in both tables appears twice.
    static const QStringList list = video_extensions() + picture_extensions();
    return list;
}

} // namespace MediaNames
